#pragma once

#include "game/social/models/Message.h"

#include <vector>

class ProfileInfo;

NAMED_ENUM(ChatRoom, Unspecified, Country, Region, City, Clan, Friends, Friend);

namespace Tanks::Models {

/// What one room of the chat holds.
struct Room {
    Room(std::string name, std::string code, ChatRoom type) : name(std::move(name)), code(std::move(code)), type(type)
    {
    }
    explicit Room(const engine::Value& record);
    virtual ~Room() = default;

    std::string name;
    std::string code;
    ChatRoom type = ChatRoom::Unspecified;
    std::vector<Message> messages;
};

struct ClansRoom : Room {
    explicit ClansRoom(const engine::Value& answer);

    std::vector<RequestToJoinClan> clanJoinRequests;
};

/// Its messages are one preview for each accepted friend. Without the friends list it has neither those nor requests.
struct FriendsRoom : Room {
    static constexpr const char* DEFAULT_FRIEND_MESSAGE = "lblDefaultFriendMessage";

    FriendsRoom(const engine::Value& answer, const ProfileInfo& profile, const FriendsDictionary* list);

    std::vector<RequestToAddAsFriend> addAsFriendRequests;
};

/// The conversation with one friend.
struct FriendRoom : Room {
    static constexpr int NO_FRIEND = -1;

    FriendRoom(const engine::Value& answer, const ProfileInfo& profile, const FriendsDictionary* list);

    int friendId = NO_FRIEND;
};

/// One answer of the chat.
struct Chat {
    explicit Chat(const engine::Value& answer);
    Chat(ChatRoom key, std::shared_ptr<Room> room, std::int64_t ban) : rooms{{key, std::move(room)}}, ban(ban) {}

    engine::OrderedMap<ChatRoom, std::shared_ptr<Room>> rooms;
    std::int64_t ban; ///< Of the own player.
};

} // namespace Tanks::Models
