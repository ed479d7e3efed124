#include "game/social/models/Message.h"

#include "game/core/json/JsonPrefs.h"

using engine::Value;

namespace Tanks::Models {

Message::Message(const Value& record)
{
    const JsonPrefs reader(record);
    sender = Player::Create(reader);
    id = reader.ValueInt("messageId");
    content = reader.ValueString("message");
    createTime = reader.ValueLong("createTime");
    isModerator = reader.ValueBool("isModerator");
}

Message Message::Create(std::shared_ptr<Player> sender, const Value& record)
{
    Message message(record);
    message.sender = std::move(sender);
    return message;
}

Message Message::Create(std::shared_ptr<Player> sender, std::string content, std::int64_t createTime)
{
    Message message;
    message.sender = std::move(sender);
    message.content = std::move(content);
    message.createTime = createTime;
    return message;
}

RequestToJoinClan::RequestToJoinClan(const Value& record)
    : id(JsonPrefs(record).ValueInt("requestId")),
      createTime(JsonPrefs(record).ValueLong("createTime")),
      applicant(Player::Create(JsonPrefs(record)))
{
}

RequestToAddAsFriend::RequestToAddAsFriend(const Value& record) : sender(Player::Create(JsonPrefs(record))) {}

} // namespace Tanks::Models
