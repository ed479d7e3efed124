/*
 * Forwards free functions to the `RealtimeClient` of the session, whose results come back
 * unchanged. No connection state is kept here: the client is looked up again at each call. The
 * player lists and the raising of events add a little work of their own, such as leaving out the
 * local player or putting together the audience.
 */
#include "engine/realtime/Realtime.h"

#include "engine/realtime/RealtimeSession.h"

namespace engine::Realtime {
namespace {

constexpr std::string_view CLIENT_VERSION = "1.0.0";

RealtimeClient& Client()
{
    return TheSession().client;
}

} // namespace

RealtimeSettings& Settings()
{
    // A reference into the client, so what the caller changes is changed in the client's own
    // settings.
    return Client().settings;
}

std::string_view ClientVersion()
{
    return CLIENT_VERSION;
}

RealtimeState State()
{
    return Client().State();
}

bool IsConnected()
{
    return Client().IsConnected();
}

bool IsConnectedAndReady()
{
    return Client().IsConnectedAndReady();
}

bool InLobby()
{
    return Client().InLobby();
}

bool InRoom()
{
    return Client().InRoom();
}

bool IsMaster()
{
    return Client().IsMaster();
}

bool IsOffline()
{
    return Client().IsOffline();
}

double NetworkTime()
{
    return Client().Clock().Now();
}

void SynchroniseTime()
{
    Client().SynchroniseTime();
}

int RoundTripTime()
{
    return Client().Clock().RoundTripMilliseconds();
}

void AddListener(RealtimeListener& listener)
{
    Client().AddListener(listener);
}

void RemoveListener(RealtimeListener& listener)
{
    Client().RemoveListener(listener);
}

Event<const RealtimeEvent&>& EventReceived()
{
    // The client's own event, not a copy, so handlers added to it hear what the client raises.
    return Client().eventReceived;
}

Event<const OperationAnswer&>& AnswerReceived()
{
    return Client().answerReceived;
}

bool Connect()
{
    return Client().Connect();
}

bool ConnectToBestRegion()
{
    return Client().ConnectToBestRegion();
}

void ForgetBestRegion()
{
    // Static in the client, so unlike its neighbours this does not touch the session.
    RealtimeClient::ForgetBestRegion();
}

void Disconnect()
{
    Client().Disconnect();
}

void SetOffline(bool offline)
{
    Client().SetOffline(offline);
}

void Flush()
{
    Client().Flush();
}

bool JoinLobby()
{
    return Client().JoinLobby();
}

bool FindFriends(const std::vector<std::string>& userIds)
{
    return Client().FindFriends(userIds);
}

bool IsFindingFriends()
{
    return Client().IsFindingFriends();
}

bool CreateRoom(const std::string& name, const RoomSetup& setup)
{
    return Client().CreateRoom(name, setup);
}

bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers)
{
    return Client().JoinRoom(name, expectedUsers);
}

bool JoinOrCreateRoom(const std::string& name, const RoomSetup& setup)
{
    return Client().JoinOrCreateRoom(name, setup);
}

bool LeaveRoom()
{
    return Client().LeaveRoom();
}

RealtimeRoom& Room()
{
    return Client().Room();
}

const PlayerHandle& LocalPlayer()
{
    return Client().LocalPlayer();
}

std::vector<PlayerHandle> Players()
{
    return Room().Players();
}

std::vector<PlayerHandle> OtherPlayers()
{
    std::vector<PlayerHandle> others = Players();
    // Removes by comparing handles from the copied list, so the room itself is unchanged. If the
    // local player is not in the list, it is returned whole.
    std::erase(others, LocalPlayer());
    return others;
}

bool HandMasterTo(int actor)
{
    return Client().HandMasterTo(actor);
}

bool IsHandingMasterOver()
{
    return Client().IsHandingMasterOver();
}

bool CloseConnectionOf(int actor)
{
    return Client().CloseConnectionOf(actor);
}

bool RaiseEvent(std::uint8_t code, const WireValue& value, SendTo target)
{
    // The audience is the target alone, with no list of actors.
    return Client().RaiseEvent(code, value, {target});
}

bool RaiseEventFor(std::uint8_t code, const WireValue& value, const std::vector<int>& actors)
{
    // `SendTo::Actors` makes the list decide who is addressed, so the caller gives no other
    // target.
    return Client().RaiseEvent(code, value, {SendTo::Actors, actors});
}

} // namespace engine::Realtime
