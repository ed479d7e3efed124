/*
 * Follows the connection of a battle from joining the room to leaving it, and passes its changes
 * on as events. A wanted departure notifies the master or his likely heir, waits for the answer
 * and for events still on their way back, then publishes health and disconnects. A lost connection
 * ends the running work and is counted as a failure. While this client is master, a loop also
 * clears expired places from the room's busy list. The state field ties these together: it tells
 * the wait that the answer has come, and OnRoomLeft that the departure was wanted.
 */
#include "game/battle/connection/BattleConnectManager.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(BattleConnectManager);

namespace {

constexpr float RECONNECT_DELAY = 0.5f;
constexpr float RECONNECT_REPEAT_INTERVAL = 2;
// One limit for the whole departure: the wait for the answer and the wait for the marker share it.
constexpr float MAX_MASTER_RESPONSE_WAITING = 3;
/// A leaving master sends it through the relay to the master, himself, after the events that he passed on.
constexpr std::uint8_t PASSED_ON_MARKER_EVENT_CODE = 3;

void CountConnectionFailure()
{
    // Set to 1 and not added to, so several failures in one battle still count as one.
    BattleStatisticsManager::BattleStats()["ConnectionFailed"] = 1;
    BattleStatisticsManager::BattleStats()["PhotonDisconnect"] = 1;
}

} // namespace

void BattleConnectManager::OnWake()
{
    instance = this;
    // Starts level with the sender's counter, so a departure does not wait for events passed on
    // before this object existed.
    passedOnReturned = Dispatcher::PassedOnToMaster();
    Realtime::EventReceived() += BIND(OnRealtimeEvent);
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnImMaster));
    Dispatcher::Subscribe(EventId::NormalDisconnectNotice, BIND(OnDisconnectRequest));
    Dispatcher::Subscribe(EventId::MasterDisconnectAnswer, BIND(EndWaitForMaster));
    SignalManager::Bus()->Subscribe<SignalResponseBattleClosed>(BIND(OnBattleClosed));
}

void BattleConnectManager::OnDestroy()
{
    Realtime::EventReceived() -= BIND(OnRealtimeEvent);
    // If a newer object has already taken the place, it must stay registered.
    if (instance == this)
        instance = nullptr;
}

void BattleConnectManager::OnRoomCreated()
{
    // True marks the master of a room just created; a client that takes over the role in
    // OnMasterSwitched sends false.
    Dispatcher::Send(EventId::NowImMaster, EventInfo_B(true));
}

void BattleConnectManager::OnRoomJoined()
{
    state = CatcherState::InRoom;
    Dispatcher::Send(EventId::PhotonJoinedRoom);
}

void BattleConnectManager::OnJoinFailed(RoomRefusal)
{
    Dispatcher::Send(EventId::JoinRoomFailed);
    ToHangar("RoomWasDestroyedWhileReconnecting");
}

void BattleConnectManager::OnRoomLeft()
{
    // Set by EndWaitForMaster, so leaving in any other state sends no LeftRoom.
    if (state == CatcherState::ForcedDisconnect)
        Dispatcher::Send(EventId::LeftRoom);
}

void BattleConnectManager::OnPlayerEntered(const PlayerHandle& player)
{
    if (!player->IsLocal())
        Dispatcher::Send(EventId::NewPlayerConnected, EventInfo_I(player->Actor()));
}

void BattleConnectManager::OnMasterSwitched(const PlayerHandle& newMaster)
{
    if (newMaster->IsLocal())
        Dispatcher::Send(EventId::NowImMaster, EventInfo_B(false));
    else
        // What this client passed on while the relay handed his role on went to the heir, and none of it comes back.
        passedOnReturned = Dispatcher::PassedOnToMaster();
}

void BattleConnectManager::OnDisconnected(DisconnectReason)
{
    const Ref<BattleController> battle = BattleController::Instance();
    // A departure that the battle's controller has called normal ends here, with no failure
    // counted and no trouble reported.
    if (battle && battle->NormalDisconnect())
        return;

    StopAllRoutines();
    CancelAllCalls();
    CountConnectionFailure();
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S("Disconnect due to communication problems"));
    Dispatcher::Send(EventId::TroubleDisconnect);
}

void BattleConnectManager::OnMainTankAppeared()
{
    state = CatcherState::InBattle;
    // Noted while the room is at hand, so the name can still be read after leaving it.
    lastRoomName = Realtime::Room().Name();
}

void BattleConnectManager::ForcedDisconnect(std::string cause, bool exitState, Delegate<> afterDisconnectCallback)
{
    SignalManager::Bus()->TryFire(BattleLeftSignal{std::move(cause), exitState});
    ForcedDisconnecting(std::move(afterDisconnectCallback));
}

Routine BattleConnectManager::ForcedDisconnecting(Delegate<> afterDisconnectCallback)
{
    const EventInfo_I notice(BattleController::MyPlayerId());
    // A master with company asks the player who is likely to follow him, as he could only ask
    // himself otherwise. Everyone else asks the master.
    if (Realtime::IsMaster() && !Realtime::OtherPlayers().empty())
        Dispatcher::Send(EventId::NormalDisconnectNotice, notice, EventTargetType::ToSpecific, GetNextMasterId());
    else
        Dispatcher::Send(EventId::NormalDisconnectNotice, notice, EventTargetType::ToMaster);

    // A master who is alone has answered himself by now, and so waits the whole time.
    state = CatcherState::WaitingMasterResponse;
    // If the notice goes out at 100, both waits end by 103; an answer at 101 leaves two seconds
    // for the marker.
    const float deadline = Time::Now() + MAX_MASTER_RESPONSE_WAITING;
    // A hand-over begun meanwhile is answered within a round trip. Until then nobody knows who will hold the bots:
    // their last hits, sent to the master, could come back to this client as he goes.
    co_await Until([this, deadline] {
        return (state == CatcherState::ForcedDisconnect && !Realtime::IsHandingMasterOver()) || isQuitting ||
               Time::Now() >= deadline;
    });
    // When the relay turned the heir down, what this client passed on to the master meanwhile comes back to him. The
    // relay keeps his order, so it is all in once a marker sent after it is back.
    const int passedOn = Dispatcher::PassedOnToMaster();
    // With 7 events passed on and 5 accounted for, a marker carrying 7 is sent, and its return
    // lifts passedOnReturned to 7. Nothing is sent when the numbers are equal, the time is up or
    // the application is quitting.
    if (Realtime::IsMaster() && passedOn > passedOnReturned && !isQuitting && Time::Now() < deadline &&
        Realtime::RaiseEvent(PASSED_ON_MARKER_EVENT_CODE, WireValue(passedOn), SendTo::Master)) {
        co_await Until([this, deadline, passedOn] {
            return passedOnReturned >= passedOn || isQuitting || Time::Now() >= deadline;
        });
    }

    // After a timeout no answer has set this state, and OnRoomLeft needs it to send LeftRoom.
    EndWaitForMaster();
    DisconnectNow();
    if (afterDisconnectCallback)
        afterDisconnectCallback();
}

void BattleConnectManager::DisconnectNow()
{
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit)
            unit->PublishHealthNow();
    }
    Realtime::Disconnect();
}

void BattleConnectManager::OnQuit()
{
    // The flag is needed besides the state: the state alone would end neither the wait during a
    // hand-over nor the wait for the marker.
    isQuitting = true;
    EndWaitForMaster();
}

void BattleConnectManager::OnRealtimeEvent(const RealtimeEvent& event)
{
    // Only this client's own marker counts, as each client has its own counter. The maximum keeps
    // the value from falling: after 7, a marker with 5 leaves it at 7.
    if (event.code == PASSED_ON_MARKER_EVENT_CODE && event.sender == Realtime::LocalPlayer()->Actor() &&
        event.value.Is<int>())
        passedOnReturned = std::max(passedOnReturned, event.value.As<int>());
}

void BattleConnectManager::OnDisconnectRequest(const EventInfo_I& leaver) const
{
    // Answers only a leaver whose vehicle is known here; anyone else waits until his deadline. The
    // player's id also serves as the address of the answer.
    if (BattleController::allVehicles.Contains(leaver.int1))
        Dispatcher::Send(EventId::MasterDisconnectAnswer, EventInfo_SimpleEvent(), EventTargetType::ToSpecific,
                         leaver.int1);
}

int BattleConnectManager::GetNextMasterId()
{
    const std::vector<PlayerHandle> others = Realtime::OtherPlayers();
    // Takes the first of the other players as the heir, so the result depends on the order in
    // which they are listed.
    return others.empty() ? RealtimePlayer::NO_ACTOR : others.front()->Actor();
}

void BattleConnectManager::ToHangar(const std::string& cause) const
{
    MessageBox::Show(MessageBox::Type::Hard, Localizer::GetText("NTPConnectionError"));
    CountConnectionFailure();
    Http::Manager::BattleServer()->EndBattle(cause);
    GameManager::ReturnToHangar();
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S(cause));
}

Routine BattleConnectManager::SetUserPause(bool paused)
{
    // A pause does not end a tutorial battle, however long it lasts.
    if (ProfileInfo::Instance()->IsBattleTutorial())
        co_return;

    // The frame after a pause may be the one after its end, so its beginning is noted first.
    if (paused) {
        lastPausedAt = Time::Real();
        co_return;
    }
    co_await NextFrame();
    // With a keep-alive of 10 seconds, a pause from 100 to 112 ends the battle, and one from 100
    // to 108 does not.
    if (Time::Real() - lastPausedAt > Realtime::Settings().keepAliveSeconds)
        BattleController::EndBattle(BattleController::EndBattleCause::ApplicationPaused);
}

Routine BattleConnectManager::CheckBusyList()
{
    co_await Seconds(RECONNECT_DELAY);
    // The loop ends by itself once the room is left.
    while (Realtime::InRoom()) {
        TrimBusyList();
        co_await Seconds(RECONNECT_REPEAT_INTERVAL);
    }
}

void BattleConnectManager::TrimBusyList()
{
    auto places = Realtime::Room().Get(RoomKeys::BUSY_LIST).Or(PlayerDisconnectInfo::List());
    const auto now = static_cast<float>(Realtime::NetworkTime());
    // At time 120 a place held until 118 goes and one held until 125 stays, as does one that ends
    // exactly now. Null entries go too. When nothing was removed, the room is not written to, so
    // the check every two seconds costs no traffic.
    if (std::erase_if(places, [=](const auto& place) { return !place || place->ReconnectTill < now; }) == 0)
        return;

    // Rebuilt from the places that remain, so the dictionary changes only when a trimming removed
    // something.
    disconnectDictionary.clear();
    for (const auto& place : places)
        disconnectDictionary[place->InnerId] = *place;
    // The list and its size are written together to keep them in step: if one of three places
    // expires, the room gets a list of two and the number 2. An empty list is stored as an empty
    // value.
    Realtime::Room().Set({{RoomKeys::BUSY_LIST, places.empty() ? WireValue() : WireValue(places)},
                          {RoomKeys::RESERVED_PLACES, static_cast<int>(places.size())}});
    Dispatcher::Send(EventId::RoomBusyListTrimmed);
}

const PlayerDisconnectInfo* BattleConnectManager::GetDisconnectInfoForPlayer(int profileId) const
{
    const auto found = disconnectDictionary.find(profileId);
    // The pointer leads into the dictionary, which TrimBusyList clears, so it must not be kept
    // beyond the next trimming.
    return found != disconnectDictionary.end() ? &found->second : nullptr;
}
