#pragma once

#include "backend/relay/PropertyStore.h"

#include <list>
#include <map>
#include <set>

namespace backend {

/// One room: its players, properties and stored objects, and who may do what to them.
class RelayRoom {
public:
    RelayRoom(Outlet& outlet, std::string name, const protocol::EnterRoom& request);

    const std::string& Name() const { return name; }
    bool IsEmpty() const { return members.empty(); }
    protocol::Listing Listing() const;
    /// Whether the lobby must hear of this room again; asking resets it.
    bool TakeListingChange() { return std::exchange(isListingStale, false); }

    std::optional<engine::RoomRefusal> Refusal(const std::string& userId, const protocol::EnterRoom& request) const;
    /// Gives the new actor number.
    int Admit(ConnectionId connection, const std::string& userId, const protocol::EnterRoom& request);
    void Remove(int actor);

    /// The connection that the request closes, if its sender may ask for that.
    std::optional<ConnectionId> ConnectionToClose(int sender, const protocol::CloseConnection& request) const;

    void Handle(int sender, protocol::SwitchMaster& change);
    void Handle(int sender, protocol::RoomChange& change);
    void Handle(int sender, protocol::FlagChange& change);
    void Handle(int sender, protocol::PlayerChange& change);
    void Handle(int sender, protocol::RaiseEvent& event);
    void Handle(int sender, protocol::CreateObject& creation);
    void Handle(int sender, protocol::DestroyObject& destruction);
    void Handle(int sender, protocol::RemoteCall& call);
    void Handle(int sender, protocol::States& states);

private:
    /// The owner of a room object, in place of an actor number.
    static constexpr int THE_ROOM = 0;

    struct Member {
        ConnectionId connection;
        std::string userId;
        std::string nickname;
        PropertyStore properties;
        int lastViewId = 0;
    };

    /// A creation or a buffered call, for those who join later. It goes with its object or with its owner.
    struct Stored {
        int viewId;
        int owner;
        WireBytes bytes;
    };

    protocol::Player Describe(int actor) const;
    std::set<std::string> ExpectedAfter(const std::string& userId, const protocol::EnterRoom& request) const;
    bool Controls(int actor, int viewId) const;
    void Store(int viewId, int owner, const WireBytes& bytes);
    void DropStoredIf(const std::function<bool(const Stored&)>& goes);
    void SendBack(int sender, const WireBytes& bytes);
    void SendToAll(const WireBytes& bytes, int except = THE_ROOM);

    Outlet& outlet;
    std::string name;
    std::vector<std::string> lobbyKeys;
    bool isVisible;
    bool isOpen;
    bool publishUserIds;
    std::uint8_t maxPlayers;
    PropertyStore properties;
    bool isListingStale = false;

    std::map<int, Member> members; ///< By actor number.
    std::set<std::string> expectedUsers;
    int lastActor = 0;
    int master = 0;

    std::map<int, int> owners; ///< Of the objects, by view id.
    std::list<Stored> stored;
    std::map<int, std::size_t> storedBytes; ///< By owner.
};

} // namespace backend
