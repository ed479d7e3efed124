/*
 * Holds the state of one room and passes its messages on through the outlet. Admit gives a
 * newcomer the whole room, including the stored creations and buffered calls that rebuild its
 * objects, and Remove cleans up after a leaver. Each Handle settles whether the sender may do
 * this, changes the state, and tells the members concerned. Objects belong to an actor or to the
 * room, and the current master controls the room's. Changes that the lobby can see set
 * isListingStale.
 */
#include "backend/relay/RelayRoom.h"

namespace backend {
namespace {

using engine::RoomRefusal;

constexpr std::size_t KIB = 1024;
constexpr std::size_t MAX_ROOM_PROPERTIES = 96 * KIB;
constexpr std::size_t MAX_PLAYER_PROPERTIES = 16 * KIB;
// The room itself counts as one owner, for the objects created in its name.
constexpr std::size_t MAX_STORED_FOR_OWNER = 512 * KIB;
constexpr std::size_t MAX_STORED = 8192 * KIB;
constexpr std::size_t MAX_EXPECTED_USERS = 255;

} // namespace

RelayRoom::RelayRoom(Outlet& outlet, std::string name, const protocol::EnterRoom& request)
    : outlet(outlet),
      name(std::move(name)),
      lobbyKeys(request.lobbyKeys),
      isVisible(request.isVisible),
      isOpen(request.isOpen),
      publishUserIds(request.publishUserIds),
      maxPlayers(request.maxPlayers),
      properties(MAX_ROOM_PROPERTIES)
{
    Demand(properties.Merge(request.roomProperties));
}

protocol::Listing RelayRoom::Listing() const
{
    // A hidden or empty room is reported as removed, so that a lobby that had listed it can take
    // it out.
    if (!isVisible || IsEmpty())
        return {.name = name, .isRemoved = true};
    return {name, false, isOpen, static_cast<int>(members.size()), maxPlayers, properties.Only(lobbyKeys)};
}

std::optional<RoomRefusal> RelayRoom::Refusal(const std::string& userId, const protocol::EnterRoom& request) const
{
    // An empty room lets its first player in even when it was created closed.
    if (!isOpen && !IsEmpty())
        return RoomRefusal::Closed;

    const std::size_t heldPlaces = ExpectedAfter(userId, request).size();
    // With maxPlayers 4, two members and one place held for somebody else, 2 + 1 is below 4 and
    // the newcomer fits; with two places held the room is full. A place held for the newcomer does
    // not count against him. A maxPlayers of 0 means no limit.
    const bool overLimit = maxPlayers > 0 && members.size() + heldPlaces >= maxPlayers;
    if (overLimit || heldPlaces > MAX_EXPECTED_USERS || lastActor == protocol::MAX_ACTOR)
        return RoomRefusal::Full;
    return std::nullopt;
}

int RelayRoom::Admit(ConnectionId connection, const std::string& userId, const protocol::EnterRoom& request)
{
    Member member{connection, userId, request.nickname, PropertyStore(MAX_PLAYER_PROPERTIES)};
    // Checked before an actor number is used, so that a newcomer turned away here leaves no trace
    // in the room.
    Demand(member.properties.Merge(request.playerProperties));

    const int actor = ++lastActor;
    if (IsEmpty())
        master = actor;
    // Built before the newcomer joins members: IsEmpty is then true for the first player, and the
    // others do not include him.
    protocol::RoomEntered entered{IsEmpty(), name, isVisible, isOpen, maxPlayers, actor, master, properties.All()};
    for (const auto& other : members)
        entered.others.push_back(Describe(other.first));
    for (const Stored& entry : stored)
        entered.stored.push_back(entry.bytes);

    expectedUsers = ExpectedAfter(userId, request);
    members.emplace(actor, std::move(member));
    isListingStale |= isVisible;
    // The newcomer must be in members by now, because SendBack looks up his connection there.
    SendBack(actor, protocol::Encode(std::move(entered)));
    SendToAll(protocol::Encode(protocol::PlayerEntered{Describe(actor)}), actor);
    return actor;
}

void RelayRoom::Remove(int actor)
{
    members.erase(actor);
    isListingStale |= isVisible;
    if (IsEmpty())
        return;

    if (actor == master)
        master = members.begin()->first;
    // Objects of the room stay, now under whoever is master. The owners go first, because the next
    // step also drops calls that other members had buffered on the leaver's objects.
    std::erase_if(owners, [&](const auto& object) { return object.second == actor; });
    DropStoredIf([&](const Stored& entry) { return entry.owner == actor || !owners.contains(entry.viewId); });
    // Only after the drop, which subtracts from this count: erased earlier, it would start again
    // at 0 and wrap.
    storedBytes.erase(actor);
    SendToAll(protocol::Encode(protocol::PlayerLeft{actor, master}));
}

std::optional<ConnectionId> RelayRoom::ConnectionToClose(int sender, const protocol::CloseConnection& request) const
{
    // Only the master may close a connection, and not his own. The actor may have left meanwhile,
    // and then nothing happens.
    if (sender != master || request.actor == sender || !members.contains(request.actor))
        return std::nullopt;
    return members.at(request.actor).connection;
}

void RelayRoom::Handle(int sender, protocol::SwitchMaster& change)
{
    if (sender != master || !members.contains(change.actor))
        return;
    master = change.actor;
    SendToAll(protocol::Encode(change));
}

void RelayRoom::Handle(int sender, protocol::RoomChange& change)
{
    // The room may have been filled by somebody else, so this costs the sender only the write.
    if (!properties.Merge(change.changes)) {
        // The refused merge changed nothing, so Undoing still finds the old values, with a null
        // for each key that was not there.
        SendBack(sender, protocol::Encode(protocol::RoomChange{sender, properties.Undoing(change.changes), true}));
        return;
    }

    const auto isListed = [&](const protocol::Property& property) {
        return std::ranges::find(lobbyKeys, property.key) != lobbyKeys.end();
    };
    // Reads the changes before they are moved into the message below.
    isListingStale |= isVisible && std::ranges::any_of(change.changes, isListed);
    SendToAll(protocol::Encode(protocol::RoomChange{sender, std::move(change.changes)}));
}

void RelayRoom::Handle(int sender, protocol::FlagChange& change)
{
    const bool wasVisible = isVisible;
    bool& flag = change.flag == protocol::RoomFlag::Open ? isOpen : isVisible;
    // Hiding a room counts as well as showing it, hence both values. Opening or closing a hidden
    // room leaves the listing alone.
    if (std::exchange(flag, change.value) != change.value)
        isListingStale |= wasVisible || isVisible;
    change.sender = sender;
    SendToAll(protocol::Encode(change));
}

void RelayRoom::Handle(int sender, protocol::PlayerChange& change)
{
    // Unlike a room's properties, these are written by their own player alone, so exceeding the
    // limit is his doing and turns him away.
    Demand(members.at(sender).properties.Merge(change.changes));
    change.sender = sender;
    SendToAll(protocol::Encode(std::move(change)));
}

void RelayRoom::Handle(int sender, protocol::RaiseEvent& event)
{
    // The audience is taken out before encoding: it serves the relay, and one encoding then does
    // for every receiver.
    const protocol::Audience audience = std::exchange(event.audience, {});
    event.sender = sender;
    const WireBytes bytes = protocol::Encode(std::move(event));
    for (const auto& [actor, member] : members) {
        if (audience.Includes(actor, sender, master))
            outlet.Send(member.connection, bytes);
    }
}

void RelayRoom::Handle(int sender, protocol::CreateObject& creation)
{
    const int viewId = creation.viewId;
    int& lastViewId = members.at(sender).lastViewId;
    // Each actor has his own series of ids: if the stride were 1000, actor 3 could use 1003 and
    // then 2003. The ids must rise, so none is used twice, even after its object is destroyed.
    Demand(viewId >= protocol::FIRST_VIEW_ID && viewId % protocol::VIEW_ID_STRIDE == sender && viewId > lastViewId);
    lastViewId = viewId;

    // A master who has just handed over the role does this in good faith, and has already made his own copy.
    if (creation.forRoom && sender != master) {
        SendBack(sender, protocol::Encode(protocol::DestroyObject{viewId}));
        return;
    }

    const int owner = creation.forRoom ? THE_ROOM : sender;
    creation.sender = sender;
    const WireBytes bytes = protocol::Encode(std::move(creation));
    // Store may throw over its limits, so it comes before the owner is recorded and anybody is
    // told.
    Store(viewId, owner, bytes);
    owners[viewId] = owner;
    SendToAll(bytes, sender);
}

void RelayRoom::Handle(int sender, protocol::DestroyObject& destruction)
{
    const int viewId = destruction.viewId;
    // Somebody else may have destroyed the object first, so an unknown id is no offence.
    if (!owners.contains(viewId))
        return;

    // Likewise he has already destroyed his own copy, and gets it back.
    if (sender != master && !Controls(sender, viewId)) {
        // The creation comes back along with the calls buffered on the object, in the order they
        // were stored.
        for (const Stored& entry : stored) {
            if (entry.viewId == viewId)
                SendBack(sender, entry.bytes);
        }
        return;
    }

    owners.erase(viewId);
    DropStoredIf([&](const Stored& entry) { return entry.viewId == viewId; });
    SendToAll(protocol::Encode(destruction), sender);
}

void RelayRoom::Handle(int sender, protocol::RemoteCall& call)
{
    const int viewId = call.viewId;
    if (!owners.contains(viewId))
        return;

    const protocol::Audience audience = std::exchange(call.audience, {});
    call.sender = sender;
    const WireBytes bytes = protocol::Encode(std::move(call));
    // Charged to the caller, not to the object's owner, so the call is dropped when either the
    // caller leaves or the object goes.
    if (audience.target == engine::SendTo::AllBuffered)
        Store(viewId, sender, bytes);
    for (const auto& [actor, member] : members) {
        // A call to the master reaches even its sender: had he known that he is the master, he would have kept it.
        const bool ranOnSender = actor == sender && audience.target != engine::SendTo::Master;
        if (!ranOnSender && audience.Includes(actor, sender, master))
            outlet.Send(member.connection, bytes);
    }
}

void RelayRoom::Handle(int sender, protocol::States& states)
{
    // Control may have passed on while the states were under way, so only the objects that the
    // sender no longer controls are left out, and the rest go on.
    std::erase_if(states.objects, [&](const protocol::ObjectState& state) { return !Controls(sender, state.viewId); });
    if (states.objects.empty())
        return;
    states.sender = sender;
    SendToAll(protocol::Encode(states), sender);
}

protocol::Player RelayRoom::Describe(int actor) const
{
    const Member& member = members.at(actor);
    return {actor, publishUserIds ? member.userId : "", member.nickname, member.properties.All()};
}

// The places still held once this user is in. Refusal and Admit both use it, so they agree. With a
// and b expected, b entering and expecting c leaves a and c.
std::set<std::string> RelayRoom::ExpectedAfter(const std::string& userId, const protocol::EnterRoom& request) const
{
    std::set<std::string> expected = expectedUsers;
    expected.insert(request.expectedUsers.begin(), request.expectedUsers.end());
    expected.erase(userId);
    for (const auto& [actor, member] : members)
        expected.erase(member.userId);
    return expected;
}

bool RelayRoom::Controls(int actor, int viewId) const
{
    const auto found = owners.find(viewId);
    // The room's objects follow the master's role without any change to owners. An unknown id is
    // controlled by nobody.
    return found != owners.end() && actor == (found->second == THE_ROOM ? master : found->second);
}

void RelayRoom::Store(int viewId, int owner, const WireBytes& bytes)
{
    std::size_t total = bytes.size();
    for (const auto& [anyOwner, used] : storedBytes)
        total += used;
    // Both limits are checked with the new bytes included, before anything is stored or counted.
    Demand(total <= MAX_STORED && storedBytes[owner] + bytes.size() <= MAX_STORED_FOR_OWNER);
    storedBytes[owner] += bytes.size();
    stored.push_back({viewId, owner, bytes});
}

void RelayRoom::DropStoredIf(const std::function<bool(const Stored&)>& goes)
{
    stored.remove_if([&](const Stored& entry) {
        if (!goes(entry))
            return false;
        // Keeps each owner's count equal to the sum of his stored entries, on which the limits in
        // Store rest.
        storedBytes[entry.owner] -= entry.bytes.size();
        return true;
    });
}

void RelayRoom::SendBack(int sender, const WireBytes& bytes)
{
    outlet.Send(members.at(sender).connection, bytes);
}

void RelayRoom::SendToAll(const WireBytes& bytes, int except)
{
    for (const auto& [actor, member] : members) {
        if (actor != except)
            outlet.Send(member.connection, bytes);
    }
}

} // namespace backend
