#pragma once

#include "engine/base/Event.h"
#include "engine/realtime/RealtimeListener.h"
#include "engine/realtime/RealtimeSettings.h"

/// The game's connection to the realtime service; see docs/realtime.md.
/// The setting "relay.address" says where the relay is. A call that the present state does not allow returns false and
/// does nothing.
namespace engine::Realtime {

/// The room that a game without a connection makes for itself when it names none: every game alone calls it so.
inline constexpr std::string_view OFFLINE_ROOM_NAME = "offline room";

RealtimeSettings& Settings();
std::string_view ClientVersion();

RealtimeState State();
/// Also on the way to the best region, but not while a plain connect waits for its answer.
bool IsConnected();
/// Connected, and neither choosing a region nor on the way into or out of a room.
bool IsConnectedAndReady();
bool InLobby();
bool InRoom();
bool IsMaster();
bool IsOffline();

/// Seconds on the clock that all clients of the relay share. Above 0, and it runs on without a connection.
double NetworkTime();
void SynchroniseTime();
/// In milliseconds.
int RoundTripTime();

void AddListener(RealtimeListener& listener);
void RemoveListener(RealtimeListener& listener);
Event<const RealtimeEvent&>& EventReceived();
Event<const OperationAnswer&>& AnswerReceived();

bool Connect();
bool ConnectToBestRegion();
void ForgetBestRegion();
/// Also gives up a connect. Whatever was sent before still arrives.
void Disconnect();
/// Plays alone and without a socket, as actor 1 and master. Switching it on ends a connection.
void SetOffline(bool offline);
/// Sends what is queued now instead of at the end of the frame.
void Flush();

bool JoinLobby();
/// From the lobby, one lookup at a time. The answer is `OperationAnswer::FIND_FRIENDS`.
bool FindFriends(const std::vector<std::string>& userIds);
bool IsFindingFriends();

/// An empty name leaves the choice to the relay.
bool CreateRoom(const std::string& name, const RoomSetup& setup = {});
bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {});
bool JoinOrCreateRoom(const std::string& name, const RoomSetup& setup = {});
bool LeaveRoom();

RealtimeRoom& Room();
const PlayerHandle& LocalPlayer();
/// By rising actor number; copies, so they can be walked while the room changes.
std::vector<PlayerHandle> Players();
std::vector<PlayerHandle> OtherPlayers();

/// For the master, who stays master until `OnMasterSwitched`.
bool HandMasterTo(int actor);
/// From `HandMasterTo` until the relay has passed the role on or turned the request down. Meanwhile the relay
/// already hands to the heir whatever this client addresses to the master.
bool IsHandingMasterOver();
/// For the master.
bool CloseConnectionOf(int actor);

/// With `SendTo::All` the event comes back to this client through the relay, in a later frame.
bool RaiseEvent(std::uint8_t code, const WireValue& value, SendTo target = SendTo::Others);
bool RaiseEventFor(std::uint8_t code, const WireValue& value, const std::vector<int>& actors);

} // namespace engine::Realtime
