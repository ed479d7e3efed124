/*
 * Declares the state behind the relay: sessions by connection, and rooms by realm and name. The
 * map owns the rooms while sessions only point at them, so a room may be erased only once no
 * session is in it. Open, Receive and Forget follow the life of a connection, and the private
 * methods run within those calls.
 */
#pragma once

#include "backend/relay/Relay.h"
#include "backend/relay/RelayRoom.h"

namespace backend {

/// The relay without its socket: it reads the clients' messages, keeps their sessions and the lobby, and passes
/// on to each room what is said in it.
class Switchboard {
public:
    Switchboard(RelayOptions options, Outlet& outlet) : options(std::move(options)), outlet(outlet) {}

    void Open(ConnectionId connection);
    void Receive(ConnectionId connection, std::span<const std::uint8_t> bytes, double networkTime);
    void Forget(ConnectionId connection);

private:
    /// Clients meet only within one.
    struct Realm {
        // The order of these fields sorts the keys of the room map; two realms are equal only if
        // all three match.
        std::string appId;
        std::string roomVersion;
        std::string region;
        auto operator<=>(const Realm&) const = default;
    };

    struct Session {
        ConnectionId connection = 0;
        bool isWelcome = false;
        Realm realm;
        std::string userId;
        bool inLobby = false;
        RelayRoom* room = nullptr;
        // Means something only while `room` is set; leaving does not reset it.
        int actor = 0;
    };

    void Route(Session& session, protocol::Message& message);
    void Handle(Session& session, const protocol::Hello& hello);
    void Handle(Session& session, const protocol::ChooseRegion& choice);
    void Handle(Session& session, const protocol::Ping& ping);
    void Handle(Session& session, const protocol::JoinLobby&);
    void Handle(Session& session, const protocol::FindFriends& question);
    void Handle(Session& session, const protocol::EnterRoom& request);
    void Handle(Session& session, const protocol::LeaveRoom& request);
    void Handle(Session& session, const protocol::CloseConnection& request);

    std::string KnownRegion(const std::string& code) const;
    std::string FreeRoomName(const Realm& realm);
    void Leave(Session& session);
    void UpdateLobby(const Realm& realm, RelayRoom& room);
    void Dismiss(ConnectionId connection, DisconnectReason reason);
    void Reply(const Session& session, const protocol::Message& message);

    RelayOptions options;
    Outlet& outlet;
    // The network time of the latest message received, not a running clock.
    double now = 0;
    std::map<ConnectionId, Session> sessions;
    std::map<std::pair<Realm, std::string>, std::unique_ptr<RelayRoom>> rooms;
    // Shared by all realms and only ever raised, so a generated name is not used twice.
    std::uint64_t lastRoomNumber = 0;
};

} // namespace backend
