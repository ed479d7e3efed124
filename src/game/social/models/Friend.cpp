/*
 * Builds friends' conversations from a server answer. Each Friend reads its own player keys first,
 * then turns its message records into Message objects that share two player records, one for each
 * side.
 */
#include "game/social/models/Friend.h"

#include "engine/web/wire/SocialAnswers.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"

#include <algorithm>

namespace Tanks::Models {
namespace {

std::shared_ptr<Player> OwnPlayer(const ProfileInfo& profile, const FriendsDictionary& list)
{
    // The listed record is preferred, so that messages and list show the same object.
    if (const auto listed = list.GetOr(profile.profileId))
        return listed;
    const Ref<ISocialService> network = SocialSettings::GetSocialService();
    // The 0 is the last activity, so IsOnline() is false for this record; the experience serves as
    // the score.
    return Player::Create(profile.profileId, profile.PlayerName(), profile.Experience(), network->Platform(),
                          network->Uid(), 0, profile.IsPlayerVIP(), profile.Clan());
}

} // namespace

Friend::Friend(const JsonPrefs& record, const ProfileInfo& profile, const FriendsDictionary* list) : Player(record)
{
    if (!list)
        return;

    // A friend who is not listed stands as a record of his own, so that he and his messages don't own each other.
    const std::shared_ptr<Player> own = OwnPlayer(profile, *list);
    const std::shared_ptr<Player> other = list->Contains(id) ? list->At(id) : Player::Create(record);
    const JsonPrefs::List received = record.ValueObjectList(engine::social::room::MESSAGES);
    for (const Value& message : *received) {
        // The sender's id alone decides the side: whatever is not the own id is ascribed to the
        // friend.
        const bool isOwn = JsonPrefs(message).ValueInt(engine::social::message::SENDER_ID) == profile.profileId;
        messages.push_back(Message::Create(isOwn ? own : other, message));
    }
    // Messages received as 1, 2, 3 end up as 3, 2, 1.
    std::ranges::reverse(messages);
}

FriendsChat::FriendsChat(const Value& answer, const ProfileInfo& profile, const FriendsDictionary* list)
{
    for (const auto& [key, record] : answer[engine::social::room::MESSAGES].Entries())
        friends.emplace_back(JsonPrefs(record), profile, list);
}

} // namespace Tanks::Models
