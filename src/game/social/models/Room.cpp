/*
 * Builds the chat's rooms from a server answer. The base room reads the name, the code and the
 * messages, and each derived room then adds its own part: join requests, one preview per friend,
 * or a single conversation. Both friend rooms have a FriendsChat turn the answer into
 * conversations before they take messages from it.
 */
#include "game/social/models/Room.h"

#include "engine/base/Text.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"
#include "game/social/models/Friend.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

namespace Tanks::Models {
namespace {

namespace keys = engine::social::room;

// A friend with no conversation, or an empty one, still gets a row: the localised default text
// with the time 0.
Message Preview(const std::shared_ptr<Player>& sender, const FriendsChat& chat)
{
    const auto conversation = std::ranges::find(chat.friends, sender->id, &Friend::id);
    if (conversation == chat.friends.end() || conversation->messages.empty())
        return Message::Create(sender, Localizer::GetText(FriendsRoom::DEFAULT_FRIEND_MESSAGE), 0);
    const Message& last = conversation->messages.back();
    return Message::Create(sender, last.content, last.createTime);
}

} // namespace

Room::Room(const Value& record)
    : name(JsonPrefs(record).ValueString(keys::NAME)), code(JsonPrefs(record).ValueString(keys::CODE))
{
    for (const Value& message : record[keys::MESSAGES].Items())
        messages.emplace_back(message);
}

ClansRoom::ClansRoom(const Value& answer) : Room(answer)
{
    for (const Value& request : answer[keys::REQUESTS].Items())
        clanJoinRequests.emplace_back(request);
}

FriendsRoom::FriendsRoom(const Value& answer, const ProfileInfo& profile, const FriendsDictionary* list) : Room(answer)
{
    if (!list)
        return;

    const FriendsChat chat(answer, profile, list);
    for (const auto& [id, entry] : *list) {
        // The player's own entry can be in the list too and must not become a row.
        if (id != profile.profileId && entry->status == FriendStatus::STATUS_ACCEPTED)
            messages.push_back(Preview(entry, chat));
    }
    for (const Value& request : answer[keys::REQUESTS].Items())
        addAsFriendRequests.emplace_back(request);
}

FriendRoom::FriendRoom(const Value& answer, const ProfileInfo& profile, const FriendsDictionary* list) : Room(answer)
{
    const FriendsChat chat(answer, profile, list);
    // Without a conversation friendId stays NO_FRIEND.
    if (chat.friends.empty())
        return;
    const Friend& first = chat.friends.front();
    messages.insert(messages.end(), first.messages.begin(), first.messages.end());
    friendId = first.id;
}

Chat::Chat(const Value& answer) : ban(JsonPrefs(answer).ValueLong(keys::BAN))
{
    for (const ChatRoom key : EnumValues<ChatRoom>()) {
        // The key is the enum value's name in lower case, so ChatRoom::Clan reads "clan", and
        // renaming a value changes what is read. A key whose value is no dictionary gets no entry
        // in rooms.
        if (const Value& room = answer[keys::MESSAGES][Text::Lower(EnumName(key))]; room.IsDictionary())
            rooms.Set(key, std::make_shared<Room>(room));
    }
}

} // namespace Tanks::Models
