/*
 * Reads chat messages and friend or clan requests from server records. The sender's or applicant's
 * keys lie in the same record as the rest, so one record yields both objects.
 */
#include "game/social/models/Message.h"

#include "engine/web/wire/SocialAnswers.h"
#include "game/core/json/JsonPrefs.h"

using engine::Value;
namespace social = engine::social;

namespace Tanks::Models {

Message::Message(const Value& record)
{
    const JsonPrefs reader(record);
    sender = Player::Create(reader);
    id = reader.ValueInt(social::message::ID);
    content = reader.ValueString(social::message::TEXT);
    createTime = reader.ValueLong(social::message::CREATE_TIME);
    isModerator = reader.ValueBool(social::message::IS_MODERATOR);
}

Message Message::Create(std::shared_ptr<Player> sender, const Value& record)
{
    Message message(record);
    // Replaces the sender just read from the record, so that messages can share one existing
    // player object.
    message.sender = std::move(sender);
    return message;
}

Message Message::Create(std::shared_ptr<Player> sender, std::string content, std::int64_t createTime)
{
    // The id stays 0 and isModerator false, as no server record stands behind this message.
    Message message;
    message.sender = std::move(sender);
    message.content = std::move(content);
    message.createTime = createTime;
    return message;
}

RequestToJoinClan::RequestToJoinClan(const Value& record)
    : id(JsonPrefs(record).ValueInt(social::room::REQUEST_ID)),
      createTime(JsonPrefs(record).ValueLong(social::room::REQUEST_TIME)),
      applicant(Player::Create(JsonPrefs(record)))
{
}

// Player::Create makes a new object and never returns null, so operator== can compare the senders'
// ids.
RequestToAddAsFriend::RequestToAddAsFriend(const Value& record) : sender(Player::Create(JsonPrefs(record))) {}

} // namespace Tanks::Models
