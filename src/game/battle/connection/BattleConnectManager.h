#pragma once

#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"
#include "game/battle/connection/PlayerDisconnectInfo.h"

#include <map>
#include <string>

struct EventInfo_I;

/// Turns the realtime client's callbacks into battle events, and leaves the room in good order.
class BattleConnectManager : public RealtimeComponent {
public:
    static constexpr const char* NORMAL_DISCONNECT_CAUSE = "NormalDisconnectForUserRequest";
    static constexpr const char* FAILURE_DISCONNECT_CAUSE = "FailureDisconnect";

    /// None outside a battle's scene.
    static Ref<BattleConnectManager> Instance() { return instance; }

    /// From the appearance of the player's unit until a departure begins.
    bool InBattle() const { return state == CatcherState::InBattle; }
    const std::string& LastRoomName() const { return lastRoomName; }

    /// Tells the master, waits up to three seconds for his answer, and disconnects. Unless the battle's controller has
    /// called that normal, it then counts as a lost connection.
    void ForcedDisconnect(std::string cause, bool exitState, Delegate<> afterDisconnectCallback = {});

    /// Leaves the realtime service at once, but first sends the health of the last hits on the units that this client
    /// holds: else they would leave with it, and whoever holds the units next would keep their health of before.
    static void DisconnectNow();

    /// Gives up a battle that could not be entered.
    void ToHangar(const std::string& cause) const;

    /// Keeps a value while the player's unit is made anew. An unknown name gives null.
    void StoreValue(const std::string& valueName, WireValue value) { storeForReconnect[valueName] = std::move(value); }
    WireValue GetStoredValue(const std::string& valueName) const { return storeForReconnect.Get(valueName); }

    /// Null unless the last trimming of the held places kept his.
    const PlayerDisconnectInfo* GetDisconnectInfoForPlayer(int profileId) const;

    /// -1 for a player who is alone.
    static int GetNextMasterId();

private:
    NAMED_ENUM(CatcherState, Sleep, InBattle, InRoom, Connected, Reconnecting, ReconnectNeeded, CannotConnect,
               WaitingMasterResponse, ForcedDisconnect);

    void OnWake() override;
    void OnPause(bool paused) override { SetUserPause(paused); }
    void OnQuit() override;
    void OnDestroy() override;

    void OnRoomCreated() override;
    void OnRoomJoined() override;
    void OnJoinFailed(RoomRefusal) override;
    void OnRoomLeft() override;
    void OnPlayerEntered(const PlayerHandle& player) override;
    void OnMasterSwitched(const PlayerHandle& newMaster) override;
    void OnDisconnected(DisconnectReason) override;

    void OnMainTankAppeared();
    void OnBattleClosed() { ForcedDisconnect("Battle closed", false); }
    Routine ForcedDisconnecting(Delegate<> afterDisconnectCallback);
    void OnDisconnectRequest(const EventInfo_I& leaver) const;
    void OnRealtimeEvent(const RealtimeEvent& event);
    void EndWaitForMaster() { state = CatcherState::ForcedDisconnect; }
    Routine SetUserPause(bool paused);

    void OnImMaster() { CheckBusyList(); }
    Routine CheckBusyList();
    void TrimBusyList();

    static inline Ref<BattleConnectManager> instance;

    CatcherState state = CatcherState::Sleep;
    std::string lastRoomName;
    Properties storeForReconnect;
    std::map<int, PlayerDisconnectInfo> disconnectDictionary; ///< By profile id.
    double lastPausedAt = 0;
    bool isQuitting = false;  ///< Then a departure waits for nobody.
    int passedOnReturned = 0; ///< Of `Dispatcher::PassedOnToMaster`, how many are back or stay with an heir.
};
