#pragma once

#include "engine/realtime/RealtimeListener.h"
#include "engine/realtime/RealtimeSettings.h"
#include "engine/realtime/WireValue.h"

#include <optional>
#include <span>
#include <variant>

/// What clients and the relay say to each other. A packet is one message: its place in `Message`, then its members.
/// Wire values travel as runs of bytes that the relay never opens. The relay overwrites every `sender`.
namespace engine::protocol {

/// Raise it with every change here. The start of `Hello`, and `Farewell`, stay as they are in all versions.
inline constexpr std::uint16_t VERSION = 1;

inline constexpr std::size_t MAX_CLIENT_MESSAGE = std::size_t{128} * 1024;
inline constexpr std::size_t MAX_RELAY_MESSAGE = std::size_t{32} * 1024 * 1024;
inline constexpr double PING_INTERVAL = 1;
/// Either side gives up on the other after so many seconds without a message.
inline constexpr double SILENCE_LIMIT = 10;
/// Where network time starts, so that a moment a few minutes ago is still above 0.
inline constexpr double FIRST_NETWORK_TIME = 1000;

/// The ids of bots begin after it.
inline constexpr int MAX_ACTOR = 899;

/// A view id is `FIRST_VIEW_ID + serial * VIEW_ID_STRIDE + actor`, with a serial that rises for each creator.
inline constexpr int FIRST_VIEW_ID = 10'000;
inline constexpr int VIEW_ID_STRIDE = 1000;

struct Property {
    std::string key;
    WireBytes value;
    void Pack(auto& pack) { pack(key, value); }

    bool IsNull() const { return value.size() == 1 && value[0] == static_cast<std::uint8_t>(WireKind::Null); }
};
using PropertyList = std::vector<Property>;

struct Player {
    int actor = 0;
    std::string userId;
    std::string nickname;
    PropertyList properties;
    void Pack(auto& pack) { pack(actor, userId, nickname, properties); }
};

struct Listing {
    std::string name;
    bool isRemoved = false;
    bool isOpen = false;
    int playerCount = 0;
    std::uint8_t maxPlayers = 0;
    PropertyList properties;
    void Pack(auto& pack) { pack(name, isRemoved, isOpen, playerCount, maxPlayers, properties); }
};

// The connection.

struct Hello {
    std::uint16_t version = VERSION;
    std::string protocol{RealtimeSettings::UDP};
    std::string appId;
    std::string appVersion;
    std::string roomVersion;
    std::string userId;
    std::string region;
    void Pack(auto& pack) { pack(version, protocol, appId, appVersion, roomVersion, userId, region); }
};

/// The last message of a connection.
struct Farewell {
    DisconnectReason reason = DisconnectReason::LinkLost;
    void Pack(auto& pack) { pack(reason); }
};

struct Welcome {
    double relayTime = 0;
    std::vector<std::string> regions;
    void Pack(auto& pack) { pack(relayTime, regions); }
};

struct ChooseRegion {
    std::string region;
    void Pack(auto& pack) { pack(region); }
};

/// Comes back with the relay's time filled in.
struct Ping {
    int token = 0;
    double sentAt = 0;
    double relayTime = 0;
    void Pack(auto& pack) { pack(token, sentAt, relayTime); }
};

// The lobby.

struct JoinLobby {};

/// The first one, with all rooms, answers `JoinLobby`.
struct RoomList {
    std::vector<Listing> rooms;
    void Pack(auto& pack) { pack(rooms); }
};

struct FindFriends {
    std::vector<std::string> userIds;
    void Pack(auto& pack) { pack(userIds); }
};

struct Friend {
    bool isOnline = false;
    std::string room;
    void Pack(auto& pack) { pack(isOnline, room); }
};

struct FriendsFound {
    std::vector<Friend> friends;
    void Pack(auto& pack) { pack(friends); }
};

// Coming and going.

struct EnterRoom {
    bool mayJoin = false;
    bool mayCreate = false;
    std::string name;
    std::string nickname;
    PropertyList playerProperties;
    std::vector<std::string> expectedUsers;
    PropertyList roomProperties;
    std::vector<std::string> lobbyKeys;
    bool isVisible = true;
    bool isOpen = true;
    bool publishUserIds = false;
    std::uint8_t maxPlayers = 0;
    void Pack(auto& pack)
    {
        pack(mayJoin, mayCreate, name, nickname, playerProperties, expectedUsers, roomProperties, lobbyKeys, isVisible,
             isOpen, publishUserIds, maxPlayers);
    }
};

struct RoomEntered {
    bool wasCreated = false;
    std::string name;
    bool isVisible = true;
    bool isOpen = true;
    std::uint8_t maxPlayers = 0;
    int actor = 0;
    int master = 0;
    PropertyList properties;
    std::vector<Player> others;
    /// Encoded creations and buffered calls. They are part of this message so that no state can overtake them.
    std::vector<WireBytes> stored;
    void Pack(auto& pack)
    {
        pack(wasCreated, name, isVisible, isOpen, maxPlayers, actor, master, properties, others, stored);
    }
};

struct RoomRefused {
    RoomRefusal refusal = RoomRefusal::Missing;
    void Pack(auto& pack) { pack(refusal); }
};

/// The relay answers with the same.
struct LeaveRoom {};

struct PlayerEntered {
    Player player;
    void Pack(auto& pack) { pack(player); }
};

struct PlayerLeft {
    int actor = 0;
    int master = 0; ///< From now on.
    void Pack(auto& pack) { pack(actor, master); }
};

// In a room. These go to the relay, and on from there.

struct SwitchMaster {
    int actor = 0;
    void Pack(auto& pack) { pack(actor); }
};

struct CloseConnection {
    int actor = 0;
    void Pack(auto& pack) { pack(actor); }
};

struct RoomChange {
    int sender = 0;
    PropertyList changes;
    bool isRefused = false; ///< The room is too full for the write; its sender gets back what the keys really hold.
    void Pack(auto& pack) { pack(sender, changes, isRefused); }
};

enum class RoomFlag : std::uint8_t { Open, Visible };

struct FlagChange {
    int sender = 0;
    RoomFlag flag = RoomFlag::Open;
    bool value = false;
    void Pack(auto& pack) { pack(sender, flag, value); }
};

struct PlayerChange {
    int sender = 0;
    PropertyList changes;
    void Pack(auto& pack) { pack(sender, changes); }
};

struct Audience {
    SendTo target = SendTo::Others;
    std::vector<int> actors;
    void Pack(auto& pack) { pack(target, actors); }

    bool Includes(int actor, int sender, int master) const;
};

struct RaiseEvent {
    int sender = 0;
    Audience audience;
    std::uint8_t code = 0;
    WireBytes value;
    void Pack(auto& pack) { pack(sender, audience, code, value); }
};

struct CreateObject {
    int sender = 0;
    int viewId = 0;
    bool forRoom = false;
    std::string templatePath;
    Vector3 position;
    Quaternion rotation;
    double time = 0;
    WireBytes data;
    void Pack(auto& pack) { pack(sender, viewId, forRoom, templatePath, position, rotation, time, data); }
};

struct DestroyObject {
    int viewId = 0;
    void Pack(auto& pack) { pack(viewId); }
};

/// A sender whom it is meant for runs it himself, and does not get it back.
struct RemoteCall {
    int sender = 0;
    Audience audience;
    int viewId = 0;
    std::string method;
    double time = 0;
    WireBytes arguments;
    void Pack(auto& pack) { pack(sender, audience, viewId, method, time, arguments); }
};

struct ObjectState {
    int viewId = 0;
    WireBytes values;
    void Pack(auto& pack) { pack(viewId, values); }
};

/// The only message that may be lost.
struct States {
    int sender = 0;
    double time = 0;
    std::vector<ObjectState> objects;
    void Pack(auto& pack) { pack(sender, time, objects); }
};

using Message = std::variant<Hello, Farewell, Welcome, ChooseRegion, Ping, JoinLobby, RoomList, FindFriends,
                             FriendsFound, EnterRoom, RoomEntered, RoomRefused, LeaveRoom, PlayerEntered, PlayerLeft,
                             SwitchMaster, CloseConnection, RoomChange, FlagChange, PlayerChange, RaiseEvent,
                             CreateObject, DestroyObject, RemoteCall, States>;

WireBytes Encode(const Message& message);
/// The same bytes as the `Message` that holds them, without a copy of the states.
WireBytes Encode(const States& states);

/// None unless the bytes are exactly one message. Of a `Hello` of another version only the version is read.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

/// Whether the encoded message may be lost.
bool IsExpendable(std::span<const std::uint8_t> bytes);

} // namespace engine::protocol
