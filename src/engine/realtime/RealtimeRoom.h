#pragma once

#include "engine/realtime/WireValue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RealtimeClient;
namespace protocol {
enum class RoomFlag : std::uint8_t;
}

/// What a room is created with.
struct RoomSetup {
    Properties properties;
    std::vector<std::string> lobbyKeys; ///< The properties that the lobby's list shows.
    bool isVisible = true;
    bool isOpen = true;
    bool publishUserIds = false;
    std::uint8_t maxPlayers = 0;            ///< 0 is no limit.
    std::vector<std::string> expectedUsers; ///< Each holds a place until he has joined.
};

/// A room as the lobby shows it.
struct RoomListing {
    std::string name;
    bool isRemoved = false; ///< Hidden or ended; only the name is set then.
    bool isOpen = false;
    int playerCount = 0;
    int maxPlayers = 0;
    Properties properties;
};

/// The local player, or another one in the room. It stays readable after he has left.
class RealtimePlayer {
public:
    static constexpr int NO_ACTOR = -1;

    /// From 1 upwards in the order of joining; `NO_ACTOR` for the local player outside a room.
    int Actor() const { return actor; }
    /// Empty for another player unless the room publishes user ids.
    const std::string& UserId() const;
    const std::string& Nickname() const;
    bool IsLocal() const { return client != nullptr; }
    bool IsMaster() const { return isMaster; }

    const engine::Properties& Properties() const { return properties; }
    WireValue Get(std::string_view key) const { return properties.Get(key); }

    /// Merges the changes into the local player's properties and, in a room, tells everybody. False for any other
    /// player.
    bool Set(const engine::Properties& changes);
    /// The local copy, to edit without sending. The local player's travels with the next join.
    engine::Properties& EditLocally() { return properties; }

private:
    friend class RealtimeClient;
    friend class RealtimeRoom;

    RealtimeClient* client = nullptr; ///< Of the local player only.
    int actor = NO_ACTOR;
    bool isMaster = false;
    std::string userId;
    std::string nickname;
    engine::Properties properties;
};

using PlayerHandle = std::shared_ptr<RealtimePlayer>;

/// The room that the client is in. Outside one it is empty and refuses every write.
class RealtimeRoom {
public:
    const std::string& Name() const { return name; }
    int MaxPlayers() const { return maxPlayers; }
    int PlayerCount() const { return static_cast<int>(players.size()); }
    bool IsOpen() const { return open.value; }
    bool IsVisible() const { return visible.value; }
    bool SetOpen(bool value);
    bool SetVisible(bool value);

    const engine::Properties& Properties() const { return properties; }
    WireValue Get(std::string_view key) const { return properties.Get(key); }

    /// Merges the changes at once; a null removes its key. Everybody, this client too, hears of them in a later frame.
    bool Set(const engine::Properties& changes);

    /// By rising actor number.
    const std::vector<PlayerHandle>& Players() const { return players; }
    PlayerHandle FindPlayer(int actor) const;
    PlayerHandle Master() const;

    /// One line for logs.
    std::string Summary() const;

private:
    friend class RealtimeClient;

    explicit RealtimeRoom(RealtimeClient& client) : client(&client) {}

    struct Flag {
        bool value = false;
        int unechoed = 0;
    };

    Flag& FlagOf(protocol::RoomFlag which);
    bool SetFlag(protocol::RoomFlag which, bool value);
    void NoteEcho(const std::string& key);
    void MergeUnlessUnechoed(const engine::Properties& changes);
    void SetMaster(int actor);

    RealtimeClient* client;
    std::string name;
    int maxPlayers = 0;
    Flag open;
    Flag visible;
    engine::Properties properties;
    std::vector<PlayerHandle> players;

    /// Own writes whose echo is still to come. The relay orders them after whatever arrives until then.
    std::map<std::string, int, std::less<>> unechoedKeys;
};

} // namespace engine
