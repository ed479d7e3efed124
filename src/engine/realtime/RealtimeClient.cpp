/*
 * Keeps one connection to a relay and turns what arrives over it into state changes and listener
 * callbacks. Requests check `state`, encode a message and hand it to `link`; the answers wait in
 * `inbox` until `Dispatch` passes them to `Handle`, which picks a handler by message type.
 * Callbacks may disconnect, connect or go offline in the middle of a handler, so state is settled
 * before listeners are told, and `roomsLeft` shows afterwards whether the room is still the same.
 * A connection that ends goes through `ReleaseLink` and `ForgetRoom`, in that order.
 */
#include "engine/realtime/RealtimeClient.h"

#include "engine/base/Logger.h"
#include "engine/device/Preferences.h"
#include "engine/realtime/Realtime.h"
#include "engine/realtime/WireCodec.h"
#include "engine/realtime/link/OfflineLink.h"
#include "engine/realtime/wire/PropertyCodec.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using enum RealtimeState;

// In seconds, for the whole connect: waiting for the region pings counts against it too.
constexpr double CONNECT_LIMIT = 14;
constexpr double REGION_PING_LIMIT = 3;
constexpr std::string_view BEST_REGION_KEY = "realtime.bestRegion";

} // namespace

// Leaves a null in the client's list, so a listener may be destroyed even by a callback of the
// notice that is running.
RealtimeListener::~RealtimeListener()
{
    if (heardClient)
        heardClient->RemoveListener(*this);
}

RealtimeClient::RealtimeClient(LinkOpener openLink, ObjectTraffic* objects)
    : openLink(std::move(openLink)), objects(objects)
{
    localPlayer->client = this;
}

RealtimeClient::~RealtimeClient()
{
    // Player handles are shared and can outlive the client, so the back pointer must go.
    localPlayer->client = nullptr;
    for (RealtimeListener* listener : listeners) {
        if (listener)
            listener->heardClient = nullptr;
    }
}

void RealtimeClient::Dispatch()
{
    // A closed link is kept until it reports that it is closed, while a new one may already be in
    // use.
    std::erase_if(closingLinks, [](const auto& closing) { return closing->IsClosed(); });
    if (state == Disconnecting) {
        // A button can disconnect ahead of its frame's dispatch, and the objects must be gone first.
        if (Time::FrameNumber() > disconnectFrame)
            ReportDisconnect();
        return;
    }
    if (!link)
        return;

    // A callback that ends the connection empties the inbox.
    // Kept alive in the background, the connection outlasts a pause up to the keep-alive time; otherwise only as long
    // as the relay would wait for a silent client.
    const double keepAlive = settings.runInBackground ? settings.keepAliveSeconds : 0;
    // Each arrival is moved out and popped before it is handled, since a callback may clear the
    // inbox. `link` can be null after any pass, so the loop looks at the inbox alone.
    for (link->Receive(keepAlive, inbox); !inbox.empty();) {
        const Link::Arrival arrival = std::move(inbox.front());
        inbox.pop_front();
        Handle(arrival);
    }
    // Comes after the inbox, so that an answer which has already arrived counts before its time
    // limit is checked.
    WatchConnect();
}

void RealtimeClient::Flush()
{
    if (link)
        link->Flush();
}

void RealtimeClient::Shutdown()
{
    // `ReleaseLink` clears `isOffline`, which `ForgetRoom` reads to choose the local player's
    // actor number. Setting the state last also drops a disconnect that was still to be reported.
    ReleaseLink();
    closingLinks.clear();
    ForgetRoom();
    state = NeverConnected;
}

bool RealtimeClient::IsConnected() const
{
    return link && state != ConnectingToMasterServer;
}

bool RealtimeClient::IsConnectedAndReady() const
{
    return state == ConnectedToMasterServer || state == JoiningLobby || state == JoinedLobby || state == Joined;
}

void RealtimeClient::SynchroniseTime()
{
    if (!IsConnected())
        return;
    // The answer comes back to `On(Ping)` as a new clock sample. The flush sends the ping at once,
    // so that waiting for the next one does not count as travel time.
    clock.Distrust();
    Send(protocol::Ping{.sentAt = Time::Real()});
    Flush();
}

void RealtimeClient::AddListener(RealtimeListener& listener)
{
    // Adding a listener twice changes nothing, so it hears each notice once.
    if (std::exchange(listener.heardClient, this) == this)
        return;
    // `Notify` walks the list by index, and erasing during a notice would shift listeners past it.
    if (noticesUnderWay == 0)
        std::erase(listeners, nullptr);
    listeners.push_back(&listener);
}

void RealtimeClient::RemoveListener(RealtimeListener& listener)
{
    listener.heardClient = nullptr;
    std::ranges::replace(listeners, &listener, static_cast<RealtimeListener*>(nullptr));
}

bool RealtimeClient::Connect()
{
    return StartConnect(ConnectingToMasterServer, settings.fixedRegion);
}

bool RealtimeClient::ConnectToBestRegion()
{
    return StartConnect(ConnectingToNameServer, "");
}

void RealtimeClient::ForgetBestRegion()
{
    Preferences::Delete(BEST_REGION_KEY);
}

void RealtimeClient::PingRegion(const std::shared_ptr<RealtimeRegion>& region)
{
    // One ping at a time for each region, because `isPinging` is a single flag that the first
    // answer or time-out would clear.
    if (!IsConnected() || isOffline || region->isPinging)
        return;
    region->isPinging = true;
    // The token leads the answer back to its region. The time of asking is not stored, as
    // `On(Ping)` recovers it from `giveUpAt`.
    regionPings[++lastPingToken] = {region, Time::Real() + REGION_PING_LIMIT};
    Send(protocol::Ping{.token = lastPingToken, .sentAt = Time::Real()});
    Flush();
}

void RealtimeClient::Disconnect()
{
    EndConnection(DisconnectReason::Requested);
}

// Going back online just ends the offline connection; connecting again is left to the caller.
// Going offline ends a real connection first, with its callbacks, and then puts an `OfflineLink`
// in its place.
void RealtimeClient::SetOffline(bool offline)
{
    if (offline == isOffline)
        return;
    Disconnect();
    if (!offline)
        return;

    // The state is overwritten below, so a disconnect that waits for the next frame has to be
    // reported now or it would be lost.
    if (state == Disconnecting)
        ReportDisconnect();
    // A listener may have answered the disconnect with a new connect.
    ReleaseLink();
    link = std::make_unique<OfflineLink>();
    // Must follow `ReleaseLink`, which clears the flag, and precede `ForgetRoom`, which makes the
    // local player master when it is set.
    isOffline = true;
    state = ConnectedToMasterServer;
    ForgetRoom();
}

bool RealtimeClient::JoinLobby()
{
    if (state != ConnectedToMasterServer || isOffline)
        return false;
    Send(protocol::JoinLobby{});
    // The first room list confirms the lobby; `On(RoomList)` then moves on to `JoinedLobby`.
    state = JoiningLobby;
    return true;
}

bool RealtimeClient::FindFriends(const std::vector<std::string>& userIds)
{
    // An answer does not say which question it belongs to, so a second one has to wait for the
    // first.
    if (state != JoinedLobby || isFindingFriends)
        return false;
    Send(protocol::FindFriends{userIds});
    isFindingFriends = true;
    return true;
}

bool RealtimeClient::CreateRoom(const std::string& name, const RoomSetup& setup)
{
    return EnterRoom(name, setup, /*mayJoin=*/false, /*mayCreate=*/true);
}

bool RealtimeClient::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers)
{
    return EnterRoom(name, {.expectedUsers = expectedUsers}, /*mayJoin=*/true, /*mayCreate=*/false);
}

bool RealtimeClient::JoinOrCreateRoom(const std::string& name, const RoomSetup& setup)
{
    return EnterRoom(name, setup, /*mayJoin=*/true, /*mayCreate=*/true);
}

bool RealtimeClient::LeaveRoom()
{
    if (!InRoom())
        return false;
    Send(protocol::LeaveRoom{});
    // The room stays filled until the relay confirms, but `InRoom` is false from here on, so room
    // messages that arrive meanwhile are dropped.
    state = Leaving;
    return true;
}

bool RealtimeClient::HandMasterTo(int actor)
{
    if (!InRoom() || !IsMaster() || !room.FindPlayer(actor))
        return false;
    Send(protocol::SwitchMaster{actor});
    // The role itself does not move yet. The wait ends with any `SwitchMaster`, or when the heir
    // leaves.
    heirAskedFor = actor;
    return true;
}

bool RealtimeClient::CloseConnectionOf(int actor)
{
    if (!InRoom() || !IsMaster() || actor == localPlayer->actor || !room.FindPlayer(actor))
        return false;
    Send(protocol::CloseConnection{actor});
    return true;
}

bool RealtimeClient::RaiseEvent(std::uint8_t code, const WireValue& value, protocol::Audience audience)
{
    if (!InRoom())
        return false;
    Send(protocol::RaiseEvent{localPlayer->actor, std::move(audience), code, WireCodec::Encode(value)});
    return true;
}

void RealtimeClient::Send(const protocol::Message& message)
{
    SendEncoded(protocol::Encode(message));
}

void RealtimeClient::Send(const protocol::States& states)
{
    SendEncoded(protocol::Encode(states));
}

void RealtimeClient::SendEncoded(WireBytes bytes)
{
    // Checked even without a link. Most requests change their state after sending, so a throw
    // leaves them as they were: a room entry that is too large does not get stuck in `Joining`.
    if (bytes.size() > protocol::MAX_CLIENT_MESSAGE)
        throw WireError(fmt::format("A realtime message of {} bytes is too large to send", bytes.size()));
    if (link)
        link->Send(std::move(bytes));
}

bool RealtimeClient::StartConnect(RealtimeState firstState, const std::string& region)
{
    if (link || settings.appId.empty())
        return false;
    // The old connection's end must be heard before the new one starts. A listener may answer it
    // by connecting or going offline itself; its link then stands, and the result is true unless
    // it is the offline one.
    if (state == Disconnecting) {
        ReportDisconnect();
        if (link)
            return !isOffline;
    }

    link = openLink();
    state = firstState;
    connectDeadline = Time::Real() + CONNECT_LIMIT;
    Send(protocol::Hello{protocol::VERSION, settings.protocol, settings.appId, settings.appVersion,
                         settings.roomVersion, settings.userId, region});
    return true;
}

void RealtimeClient::WatchConnect()
{
    const double now = Time::Real();
    // Pings that ran out are settled before the region is chosen, or one silent region would hold
    // up the choice until the whole connect failed.
    std::erase_if(regionPings, [now](const auto& entry) {
        const RegionPing& ping = entry.second;
        if (now < ping.giveUpAt)
            return false;
        ping.region->ping = RealtimeRegion::UNMEASURED;
        ping.region->isPinging = false;
        return true;
    });

    if (state == ConnectedToNameServer)
        ChooseBestRegion();
    // Read after the choice, which may just have reached the master and so ended the wait.
    const bool isConnecting =
        state == ConnectingToNameServer || state == ConnectedToNameServer || state == ConnectingToMasterServer;
    if (isConnecting && now > connectDeadline)
        EndConnection(DisconnectReason::Unreachable);
}

// Runs on every dispatch while the state is `ConnectedToNameServer`, until a region can be chosen.
// A remembered region that is still offered wins at once, without waiting for pings.
void RealtimeClient::ChooseBestRegion()
{
    std::shared_ptr<RealtimeRegion> best = regions->Find(Preferences::GetText(BEST_REGION_KEY));
    if (!best) {
        // With no region offered this waits on, and the connect limit ends the attempt as
        // `Unreachable`.
        if (regions->IsPinging() || regions->regions.empty())
            return;
        // A region that gave no answer holds 9999 and so ranks last: of 85, 40 and 9999 the one
        // with 40 is taken. If none answered, it is the first in the list.
        best = *std::ranges::min_element(regions->regions, {}, &RealtimeRegion::ping);
        Preferences::SetText(BEST_REGION_KEY, best->code);
    }
    Send(protocol::ChooseRegion{best->code});
    // Counts as connected right after sending the choice, without waiting for an answer.
    ReachMaster();
}

void RealtimeClient::ReachMaster()
{
    state = ConnectedToMasterServer;
    Notify(&RealtimeListener::OnConnectedToMaster);
}

// Tells of the lost room at once but leaves `OnDisconnected` to a later frame's `Dispatch`. An
// offline connection goes straight to `Disconnected`, so its end brings no `OnDisconnected`.
void RealtimeClient::EndConnection(DisconnectReason reason)
{
    if (!link)
        return;

    const bool wasInRoom = state == Joined || state == Leaving;
    // Must come before `ReleaseLink`, which clears `isOffline`.
    state = isOffline ? Disconnected : Disconnecting;
    disconnectReason = reason;
    disconnectFrame = Time::FrameNumber();
    ReleaseLink();
    ForgetRoom();
    // Comes last, since its callbacks may already start the next connection.
    if (wasInRoom)
        ReportRoomLeft();
}

void RealtimeClient::ReleaseLink()
{
    if (link) {
        link->Close();
        closingLinks.push_back(std::move(link));
    }
    // Also stops the loop in `Dispatch` when a handler ends the connection.
    inbox.clear();
    // Pings that are cut short keep the region's last value, and `RegionPinger::IsDone` turns true
    // for them.
    for (const auto& [token, ping] : std::exchange(regionPings, {}))
        ping.region->isPinging = false;
    isOffline = inLobby = isFindingFriends = false;
}

void RealtimeClient::ReportDisconnect()
{
    // Set first, so that a listener can connect again from its callback. The reason is copied, so
    // a further disconnect from there does not change what the remaining listeners hear.
    state = Disconnected;
    Notify([reason = disconnectReason](RealtimeListener& listener) { listener.OnDisconnected(reason); });
}

bool RealtimeClient::EnterRoom(const std::string& name, const RoomSetup& setup, bool mayJoin, bool mayCreate)
{
    // An empty name is accepted only if a room may be created.
    if ((state != ConnectedToMasterServer && state != JoinedLobby) || (name.empty() && !mayCreate))
        return false;

    // Offline, a room is made on the spot by playing the relay's answer. `On(RoomEntered)` insists
    // on `Joining`, and its callbacks have run by the time this returns.
    if (isOffline && mayCreate) {
        state = Joining;
        On(protocol::RoomEntered{true, name.empty() ? std::string(Realtime::OFFLINE_ROOM_NAME) : name, setup.isVisible,
                                 setup.isOpen, setup.maxPlayers, OfflineLink::ACTOR, OfflineLink::ACTOR,
                                 protocol::EncodeProperties(setup.properties)});
        return true;
    }

    Send(protocol::EnterRoom{mayJoin, mayCreate, name, settings.nickname,
                             protocol::EncodeProperties(localPlayer->properties), setup.expectedUsers,
                             protocol::EncodeProperties(setup.properties), setup.lobbyKeys, setup.isVisible,
                             setup.isOpen, setup.publishUserIds, setup.maxPlayers});
    state = Joining;
    // Picks the callback for a refusal: join-or-create counts as a join and fails with
    // `OnJoinFailed`.
    isCreatingOnly = !mayJoin;
    return true;
}

void RealtimeClient::ForgetRoom()
{
    room.SetMaster(RealtimePlayer::NO_ACTOR);
    room = RealtimeRoom(*this);
    heirAskedFor = RealtimePlayer::NO_ACTOR;
    localPlayer->actor = isOffline ? OfflineLink::ACTOR : RealtimePlayer::NO_ACTOR;
    localPlayer->isMaster = isOffline;
    // Lets `NotifyInRoom` and `OnInRoom(PlayerLeft)` see that a callback has ended the room they
    // were working on.
    ++roomsLeft;
}

void RealtimeClient::ReportRoomLeft()
{
    if (objects)
        objects->OnAllGone();
    Notify(&RealtimeListener::OnRoomLeft);
}

PlayerHandle RealtimeClient::AddPlayer(const protocol::Player& player)
{
    const auto added = std::make_shared<RealtimePlayer>();
    added->actor = player.actor;
    added->userId = player.userId;
    added->nickname = player.nickname;
    added->properties = protocol::DecodeProperties(player.properties);
    room.players.push_back(added);
    return added;
}

// The handler is chosen at compile time. An `On` overload runs in any state and checks for itself,
// an `OnInRoom` overload runs only while joined, and a type with neither goes to
// `HandleObjectTraffic`, which ignores what it does not know. A new message type without a handler
// is therefore dropped silently.
void RealtimeClient::Handle(const Link::Arrival& arrival)
{
    const auto message = protocol::Decode(arrival.bytes);
    if (!message) {
        Logger::Warning("The relay sent a message that cannot be read");
        return;
    }

    // The time of arrival, not of handling, so that waiting for the frame does not lengthen a
    // measured ping.
    arrivalTime = arrival.time;
    std::visit(
        [&](const auto& content) {
            if constexpr (requires { this->On(content); }) {
                On(content);
            } else if constexpr (requires { this->OnInRoom(content); }) {
                if (InRoom())
                    OnInRoom(content);
            } else {
                HandleObjectTraffic(*message);
            }
        },
        *message);
}

void RealtimeClient::On(const protocol::Farewell& farewell)
{
    Logger::Info(fmt::format("The realtime connection ended: {}", farewell.reason));
    EndConnection(farewell.reason);
}

void RealtimeClient::On(const protocol::Welcome& welcome)
{
    if (state != ConnectingToMasterServer && state != ConnectingToNameServer)
        return;
    clock.Restart(welcome.relayTime, arrivalTime);
    if (state == ConnectingToMasterServer) {
        ReachMaster();
        return;
    }

    state = ConnectedToNameServer;
    // A new list for each connect; whoever holds an earlier one keeps it unchanged.
    regions = std::make_shared<RegionList>();
    for (const std::string& code : welcome.regions)
        PingRegion(regions->regions.emplace_back(std::make_shared<RealtimeRegion>(RealtimeRegion{code})));
    Notify([list = regions](RealtimeListener& listener) { listener.OnRegionList(list); });
}

void RealtimeClient::On(const protocol::Ping& ping)
{
    clock.AddSample(ping.sentAt, ping.relayTime, arrivalTime);
    // Taking the entry out means that a late or repeated answer finds nothing and merely feeds the
    // clock.
    if (const auto answered = regionPings.extract(ping.token)) {
        const RegionPing& asked = answered.mapped();
        // Asked at 10.0, a ping has `giveUpAt` 13.0; an answer that arrived at 10.042 gives 13.0 -
        // 3 = 10.0 and so 42 ms. The result is at least 1.
        const double roundTrip = arrivalTime - (asked.giveUpAt - REGION_PING_LIMIT);
        asked.region->ping = std::max(1, static_cast<int>(std::lround(roundTrip * 1000)));
        asked.region->isPinging = false;
    }
}

void RealtimeClient::On(const protocol::RoomList& list)
{
    if (state == JoiningLobby) {
        state = JoinedLobby;
        inLobby = true;
        Notify(&RealtimeListener::OnLobbyJoined);
    }
    // `inLobby` outlasts `JoinedLobby` while a room is being entered, so updates still get through
    // then. It is false here if `OnLobbyJoined` has disconnected.
    if (!inLobby)
        return;

    std::vector<RoomListing> rooms;
    rooms.reserve(list.rooms.size());
    for (const protocol::Listing& listing : list.rooms) {
        rooms.push_back({listing.name, listing.isRemoved, listing.isOpen, listing.playerCount, listing.maxPlayers,
                         protocol::DecodeProperties(listing.properties)});
    }
    Notify([&](RealtimeListener& listener) { listener.OnRoomListUpdate(rooms); });
}

void RealtimeClient::On(const protocol::FriendsFound& found)
{
    // Cleared before the answer goes out, so its receiver can ask again at once.
    if (!std::exchange(isFindingFriends, false))
        return;

    std::vector<bool> online;
    std::vector<std::string> rooms;
    for (const auto& [isOnline, roomName] : found.friends) {
        online.push_back(isOnline);
        rooms.push_back(roomName);
    }
    answerReceived({OperationAnswer::FIND_FRIENDS,
                    {{OperationAnswer::FRIENDS_ONLINE, online}, {OperationAnswer::FRIENDS_ROOMS, rooms}}});
}

void RealtimeClient::On(const protocol::RoomEntered& entered)
{
    if (state != Joining)
        return;

    // The room is filled completely before the first callback, and its master is set once all
    // players are listed.
    state = Joined;
    inLobby = false;
    room.name = entered.name;
    room.maxPlayers = entered.maxPlayers;
    room.open.value = entered.isOpen;
    room.visible.value = entered.isVisible;
    room.properties = protocol::DecodeProperties(entered.properties);
    for (const protocol::Player& other : entered.others)
        AddPlayer(other);
    localPlayer->actor = entered.actor;
    room.players.push_back(localPlayer);
    room.SetMaster(entered.master);

    if (entered.wasCreated && !NotifyInRoom(&RealtimeListener::OnRoomCreated))
        return;
    if (!NotifyInRoom(&RealtimeListener::OnRoomJoined))
        return;
    // Objects stored in the room are created after `OnRoomJoined`. An offline room is entered
    // without delay, so a callback may have swapped this room for one; the check keeps these
    // objects out of it.
    for (const WireBytes& bytes : entered.stored) {
        if (const auto message = protocol::Decode(bytes); message && !isOffline)
            HandleObjectTraffic(*message);
    }
}

void RealtimeClient::On(const protocol::RoomRefused& refused)
{
    if (state != Joining)
        return;
    state = inLobby ? JoinedLobby : ConnectedToMasterServer;
    const auto callback = isCreatingOnly ? &RealtimeListener::OnCreateFailed : &RealtimeListener::OnJoinFailed;
    Notify([&](RealtimeListener& listener) { (listener.*callback)(refused.refusal); });
}

void RealtimeClient::On(const protocol::LeaveRoom&)
{
    if (state != Leaving)
        return;
    // Set before the callbacks, so a listener can enter the next room from `OnRoomLeft`. It may
    // also disconnect there, hence the look at `link`.
    state = ConnectedToMasterServer;
    ForgetRoom();
    ReportRoomLeft();
    if (link)
        Notify(&RealtimeListener::OnConnectedToMaster);
}

void RealtimeClient::OnInRoom(const protocol::PlayerEntered& entered)
{
    if (room.FindPlayer(entered.player.actor))
        return;
    NotifyInRoom(
        [player = AddPlayer(entered.player)](RealtimeListener& listener) { listener.OnPlayerEntered(player); });
}

// The player is taken out first, then a new master is announced, then the departure, and the
// objects hear of it last. Listeners thus get `OnMasterSwitched` before `OnPlayerLeft`, with the
// leaver already gone from the room.
void RealtimeClient::OnInRoom(const protocol::PlayerLeft& left)
{
    const PlayerHandle leaver = room.FindPlayer(left.actor);
    if (!leaver || leaver == localPlayer)
        return;

    const int present = roomsLeft;
    std::erase(room.players, leaver);
    // The relay turns the request down once the heir has gone.
    if (left.actor == heirAskedFor)
        heirAskedFor = RealtimePlayer::NO_ACTOR;
    if (std::exchange(leaver->isMaster, false))
        OnInRoom(protocol::SwitchMaster{left.master});
    if (present != roomsLeft || !NotifyInRoom([&](RealtimeListener& listener) { listener.OnPlayerLeft(leaver); }))
        return;
    if (objects)
        objects->OnOwnerLeft(left.actor);
}

void RealtimeClient::OnInRoom(const protocol::SwitchMaster& change)
{
    // Cleared whoever got the role, and even if that player is unknown here.
    heirAskedFor = RealtimePlayer::NO_ACTOR;
    const PlayerHandle master = room.FindPlayer(change.actor);
    if (!master)
        return;
    room.SetMaster(change.actor);
    NotifyInRoom([&](RealtimeListener& listener) { listener.OnMasterSwitched(master); });
}

void RealtimeClient::OnInRoom(const protocol::RoomChange& change)
{
    const bool isOwn = change.sender == localPlayer->actor;
    if (isOwn) {
        // Noted before decoding, so a property that cannot be decoded still counts as echoed.
        for (const protocol::Property& property : change.changes)
            room.NoteEcho(property.key);
    }

    const Properties changed = protocol::DecodeProperties(change.changes);
    if (change.isRefused) {
        Logger::Error("The room holds too much to take these properties: " + room.name);
        // On a refusal the values are merged for the client's own change too, and no listener is
        // told.
        room.MergeUnlessUnechoed(changed);
        return;
    }
    // A change is dropped whole if anything in it is lost in decoding, say 2 properties out of 3.
    if (std::cmp_not_equal(changed.Count(), change.changes.size()))
        return;
    if (!isOwn)
        room.MergeUnlessUnechoed(changed);
    NotifyInRoom([&](RealtimeListener& listener) { listener.OnRoomPropertiesUpdate(changed); });
}

void RealtimeClient::OnInRoom(const protocol::FlagChange& change)
{
    RealtimeRoom::Flag& flag = room.FlagOf(change.flag);
    // While own changes are on their way, the local value stands. With `unechoed` at 2, another
    // player's change is ignored and two echoes count it down to 0; the next change applies again.
    if (flag.unechoed == 0)
        flag.value = change.value;
    else if (change.sender == localPlayer->actor)
        --flag.unechoed;
}

void RealtimeClient::OnInRoom(const protocol::PlayerChange& change)
{
    const PlayerHandle player = room.FindPlayer(change.sender);
    const Properties changed = protocol::DecodeProperties(change.changes);
    if (!player || std::cmp_not_equal(changed.Count(), change.changes.size()))
        return;
    // Nobody else writes the local player's, so his copy is never behind an echo.
    if (player != localPlayer)
        player->properties.Merge(changed);
    NotifyInRoom([&](RealtimeListener& listener) { listener.OnPlayerPropertiesUpdate(player, changed); });
}

void RealtimeClient::OnInRoom(const protocol::RaiseEvent& event)
{
    if (auto value = WireCodec::Decode(event.value))
        eventReceived({event.code, std::move(*value), event.sender});
}

void RealtimeClient::HandleObjectTraffic(const protocol::Message& message)
{
    if (!objects || !InRoom())
        return;
    // A failure in one object's handling is logged, and the messages behind it are still handled.
    try {
        if (const auto* states = std::get_if<protocol::States>(&message))
            objects->OnStates(*states);
        else if (const auto* call = std::get_if<protocol::RemoteCall>(&message))
            objects->OnCall(*call);
        else if (const auto* creation = std::get_if<protocol::CreateObject>(&message))
            objects->OnCreate(*creation);
        else if (const auto* destruction = std::get_if<protocol::DestroyObject>(&message))
            objects->OnDestroy(destruction->viewId);
    } catch (...) {
        Logger::CurrentException();
    }
}

void RealtimeClient::Notify(const std::function<void(RealtimeListener&)>& call)
{
    // A counter, since notices nest: a callback that disconnects from a room sets off `OnRoomLeft`
    // inside the running notice.
    ++noticesUnderWay;
    // Those who join during a notice hear the next one.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        try {
            if (listeners[i])
                call(*listeners[i]);
        } catch (...) {
            Logger::CurrentException(dynamic_cast<const Tracked*>(listeners[i]));
        }
    }
    --noticesUnderWay;
}

// Listeners after the one that ended the room are skipped. `LeaveRoom` alone does not stop the
// notice, as `roomsLeft` changes only with the relay's confirmation.
bool RealtimeClient::NotifyInRoom(const std::function<void(RealtimeListener&)>& call)
{
    const int present = roomsLeft;
    Notify([&](RealtimeListener& listener) {
        if (present == roomsLeft)
            call(listener);
    });
    return present == roomsLeft;
}

} // namespace engine
