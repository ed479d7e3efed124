#pragma once

#include "game/social/models/Message.h"

#include <vector>

class ProfileInfo;

namespace Tanks::Models {

/// A friend with the conversation that the player has with him. `list` is the friends list, or null while there is
/// none; without it a conversation is empty.
struct Friend : Player {
    Friend(const JsonPrefs& record, const ProfileInfo& profile, const FriendsDictionary* list);

    std::vector<Message> messages; ///< In the reverse of the server's order.
};

/// The conversations of one answer.
struct FriendsChat {
    FriendsChat(const engine::Value& answer, const ProfileInfo& profile, const FriendsDictionary* list);

    std::vector<Friend> friends;
};

} // namespace Tanks::Models
