/*
 * Turns each client message into a change of its session, of a room or of the lobby, and answers
 * through the outlet. Receive decodes the bytes and hands them to Route, which picks a handler
 * here or passes the content on to the session's room. A TurnAway thrown on that path ends in
 * Receive, which dismisses the client. A session must be welcomed by its Hello before anything
 * else, and its realm decides which rooms, friends and lobby news it sees. Rooms are created on
 * entry and erased when their last member leaves.
 */
#include "backend/relay/Switchboard.h"

namespace backend {
namespace {

using engine::RoomRefusal;

constexpr std::size_t MAX_NAME_BYTES = 256;
constexpr std::size_t MAX_NAMES = 512;
/// How far ahead of the relay a client's estimate of the time may be.
constexpr double MAX_CLOCK_LEAD = 1;

void DemandName(const std::string& name)
{
    Demand(name.size() <= MAX_NAME_BYTES);
}

void DemandNames(const std::vector<std::string>& names)
{
    // The count is checked before the names themselves; the limit on a name is in bytes, not
    // characters.
    Demand(names.size() <= MAX_NAMES);
    std::ranges::for_each(names, DemandName);
}

} // namespace

void Switchboard::Open(ConnectionId connection)
{
    sessions.emplace(connection, Session{connection});
}

void Switchboard::Receive(ConnectionId connection, std::span<const std::uint8_t> bytes, double networkTime)
{
    const auto session = sessions.find(connection);
    if (session == sessions.end())
        return;

    // Kept for the whole message: the time limit in Route and the replies to Hello and Ping read
    // it.
    now = networkTime;
    try {
        Demand(bytes.size() <= protocol::MAX_CLIENT_MESSAGE);
        auto message = protocol::Decode(bytes);
        if (!message)
            throw TurnAway{};
        // Hello must come first and only once. The test fails when both sides are equal: a second
        // Hello gives true and true, any other message before the welcome gives false and false.
        Demand(std::holds_alternative<protocol::Hello>(*message) != session->second.isWelcome);
        Route(session->second, *message);
    } catch (const TurnAway& away) {
        // Dismiss destroys the session, so neither the iterator nor a reference to it may be used
        // from here on.
        Dismiss(connection, away.reason);
    }
}

void Switchboard::Forget(ConnectionId connection)
{
    // The session is taken out of the map before it leaves its room, so the lobby news that the
    // departure causes is not sent to it. For an unknown connection the handle is empty and
    // nothing happens.
    if (auto session = sessions.extract(connection))
        Leave(session.mapped());
}

// The branch is picked at compile time for each message type: a handler of this class goes first,
// then one of the room, and a type that has neither turns the client away. With the clock at 100,
// a time of 100.5 stays, 250 becomes 101, and 0 or less becomes 100.
void Switchboard::Route(Session& session, protocol::Message& message)
{
    std::visit(
        [&](auto& content) {
            // A time from the future would make every later state of a room object look stale.
            if constexpr (requires { content.time; })
                content.time = content.time > 0 ? std::min(content.time, now + MAX_CLOCK_LEAD) : now;

            if constexpr (requires { this->Handle(session, content); }) {
                Handle(session, content);
            } else if constexpr (requires { session.room->Handle(session.actor, content); }) {
                // Outside a room it followed a join that was refused.
                if (session.room) {
                    session.room->Handle(session.actor, content);
                    UpdateLobby(session.realm, *session.room);
                }
            } else {
                throw TurnAway{};
            }
        },
        message);
}

void Switchboard::Handle(Session& session, const protocol::Hello& hello)
{
    Demand(hello.version == protocol::VERSION && engine::RealtimeSettings::IsProtocol(hello.protocol),
           DisconnectReason::WrongProtocol);
    // Without a version in the options the client's own stands in for it, so the comparison holds
    // for any client.
    Demand(hello.appVersion == options.appVersion.value_or(hello.appVersion), DisconnectReason::WrongAppVersion);
    DemandNames({hello.appId, hello.roomVersion, hello.userId});

    session.realm = {hello.appId, hello.roomVersion, KnownRegion(hello.region)};
    session.userId = hello.userId;
    session.isWelcome = true;
    Reply(session, protocol::Welcome{now, options.regions});
}

void Switchboard::Handle(Session& session, const protocol::ChooseRegion& choice)
{
    // The realm is part of the key under which Leave erases the room, so it may not change while
    // the session is in one.
    Demand(!session.inLobby && !session.room);
    session.realm.region = KnownRegion(choice.region);
}

void Switchboard::Handle(Session& session, const protocol::Ping& ping)
{
    Reply(session, protocol::Ping{ping.token, ping.sentAt, now});
}

void Switchboard::Handle(Session& session, const protocol::JoinLobby&)
{
    Demand(!session.inLobby && !session.room);
    session.inLobby = true;

    // The newcomer gets the whole list once; after that UpdateLobby sends him single rooms as they
    // change.
    protocol::RoomList list;
    for (const auto& [key, room] : rooms) {
        if (key.first != session.realm)
            continue;
        if (protocol::Listing listing = room->Listing(); !listing.isRemoved)
            list.rooms.push_back(std::move(listing));
    }
    Reply(session, std::move(list));
}

void Switchboard::Handle(Session& session, const protocol::FindFriends& question)
{
    Demand(session.inLobby);
    DemandNames(question.userIds);

    protocol::FriendsFound answer;
    // The answer has one entry per id asked for, in the same order, repeated ids included.
    // Sessions are visited by rising connection id: with 3 in room A, 7 in room B and 9 in none,
    // the answer is B.
    for (const std::string& userId : question.userIds) {
        protocol::Friend& found = answer.friends.emplace_back();
        // Of several sessions of one user, the latest that is in a room tells where he is.
        for (const auto& [connection, other] : sessions) {
            if (!other.isWelcome || other.userId != userId || other.realm != session.realm)
                continue;
            found.isOnline = true;
            if (other.room)
                found.room = other.room->Name();
        }
    }
    Reply(session, std::move(answer));
}

void Switchboard::Handle(Session& session, const protocol::EnterRoom& request)
{
    Demand(!session.room);
    DemandNames({request.name, request.nickname});
    DemandNames(request.expectedUsers);
    DemandNames(request.lobbyKeys);

    // An empty name asks for a fresh room, whose name is never taken yet, so such a request needs
    // mayCreate.
    const std::pair key(session.realm, request.name.empty() ? FreeRoomName(session.realm) : request.name);
    const auto existing = rooms.find(key);
    const bool exists = existing != rooms.end();
    if (exists ? !request.mayJoin : !request.mayCreate) {
        Reply(session, protocol::RoomRefused{exists ? RoomRefusal::NameTaken : RoomRefusal::Missing});
        return;
    }

    // A new room stays out of the map until its founder is admitted; if he is refused, it is
    // destroyed on return and the lobby never hears of it.
    auto created = exists ? nullptr : std::make_unique<RelayRoom>(outlet, key.second, request);
    RelayRoom& room = exists ? *existing->second : *created;
    if (const auto refusal = room.Refusal(session.userId, request)) {
        Reply(session, protocol::RoomRefused{*refusal});
        return;
    }

    session.actor = room.Admit(session.connection, session.userId, request);
    // The pointer stays valid when the room moves into the map below, since only its ownership
    // moves.
    session.room = &room;
    session.inLobby = false;
    if (created)
        rooms.emplace(key, std::move(created));
    UpdateLobby(session.realm, room);
}

void Switchboard::Handle(Session& session, const protocol::LeaveRoom& request)
{
    // Outside a room this does nothing, yet the client still gets its answer.
    Leave(session);
    Reply(session, request);
}

void Switchboard::Handle(Session& session, const protocol::CloseConnection& request)
{
    if (!session.room)
        return;
    if (const auto connection = session.room->ConnectionToClose(session.actor, request))
        Dismiss(*connection, DisconnectReason::ClosedByMaster);
}

std::string Switchboard::KnownRegion(const std::string& code) const
{
    // An empty code means the first region of the options; with no regions at all that is the end,
    // which the next line refuses.
    const auto found = code.empty() ? options.regions.begin() : std::ranges::find(options.regions, code);
    Demand(found != options.regions.end(), DisconnectReason::UnknownRegion);
    return *found;
}

std::string Switchboard::FreeRoomName(const Realm& realm)
{
    std::string name;
    // One counter serves all realms. If it stands at 4 and a client has already named a room
    // "room-5" in this realm, the result is "room-6".
    do
        name = fmt::format("room-{}", ++lastRoomNumber);
    while (rooms.contains({realm, name}));
    return name;
}

void Switchboard::Leave(Session& session)
{
    // Clearing the pointer first makes a second call harmless.
    RelayRoom* room = std::exchange(session.room, nullptr);
    if (!room)
        return;
    room->Remove(session.actor);
    // The lobby is told before the room is erased, because the news is read from the room itself.
    UpdateLobby(session.realm, *room);
    if (room->IsEmpty())
        rooms.erase({session.realm, room->Name()});
}

void Switchboard::UpdateLobby(const Realm& realm, RelayRoom& room)
{
    // Asking resets the mark, so whoever asks must also send the news. The listing is then encoded
    // once for all receivers.
    if (!room.TakeListingChange())
        return;
    const WireBytes bytes = protocol::Encode(protocol::RoomList{{room.Listing()}});
    for (const auto& [connection, session] : sessions) {
        if (session.inLobby && session.realm == realm)
            outlet.Send(connection, bytes);
    }
}

void Switchboard::Dismiss(ConnectionId connection, DisconnectReason reason)
{
    // Forgetting comes first, so the others see the player leave; the farewell needs only the
    // connection id and must go out before the connection closes.
    Forget(connection);
    outlet.Send(connection, protocol::Encode(protocol::Farewell{reason}));
    outlet.Close(connection);
}

void Switchboard::Reply(const Session& session, const protocol::Message& message)
{
    outlet.Send(session.connection, protocol::Encode(message));
}

} // namespace backend
