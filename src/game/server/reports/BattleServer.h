#pragma once

#include "engine/async/Stream.h"
#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/battle/BonusType.h"
#include "game/bots/BotNames.h"
#include "game/server/reports/BattleOptions.h"
#include "game/server/reports/BattleResult.h"
#include "game/units/UnitParameter.h"

#include <deque>

class VehicleUpgrades;
struct EventInfo_III;

namespace engine {
class RealtimeRoom;
}

namespace Http {

class ControllerUsage;
class Response;

/// Reports each battle to the game server: its start at once, its events in batches, and its end, whose answer is the
/// battle's result. It lives for the whole run, as `Http::Manager::BattleServer()`.
class BattleServer : public Component {
public:
    using Parameters = OrderedMap<UnitParameter, float>;

    static constexpr int NO_BATTLE = -1;
    static constexpr int sendEventsSeconds = 20;
    static constexpr int sendEventsRetrySeconds = 2;
    static constexpr int sendEventsRetryCount = 3; ///< Of the final report; other batches are retried without end.

    BattleServer();
    ~BattleServer() override;

    /// Forgets the last battle, and whatever of it was never sent.
    void PrepareToBattle();

    /// The answer overwrites `unit` and `parameters` with what the server knows, and then `started` is called.
    void StartBattle(const RealtimeRoom& room, std::shared_ptr<VehicleUpgrades> unit,
                     std::shared_ptr<Parameters> parameters, const OrderedMap<int, int>& consumables, bool isCreateRoom,
                     bool roomWasFulled, Delegate<bool> started);

    // Events. The ids of players are those of their profiles.

    void StartTimer(int secondsFromStart);
    void Kill(int victimId, int experience);
    void AssistKill(int allHealth, int givenAssistDamage, int experience, int victimId);
    void Death(int killerId);
    void UseConsumable(int consumableId);
    void Reload(float reloadTime);
    void BuyRespawnBonus(BonusType type, int gold);
    void BuyGameProlongation(int gold);
    void BuyHastenRespawn();
    /// A forced respawn.
    void ReL();

    /// `finished` is not called when there is no battle to end, or when the server has closed it.
    void EndBattle(std::string disconnectCause, Delegate<bool> finished = {});

    bool IsWaitingForBattleEnd() const { return isWaitingForBattleEnd; }
    void SetIsWaitingForBattleEnd(bool waiting) { isWaitingForBattleEnd = waiting; }
    const ObservableValue<int>& BattleId() const { return battleId; }
    /// The events that the server has yet to accept, as JSON.
    const std::deque<std::string>& QueuedEvents() const { return events; }

    BattleOptions options;
    BotNames botNames;
    BattleResult result;
    std::shared_ptr<Quest> quest;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void TakeStartAnswer(const Response& answer, VehicleUpgrades& unit, Parameters& parameters);
    void OnItemTaken(const EventInfo_III& item);
    void DoRequest(std::string_view path, ValueDictionary event = {});

    void SendBatch();
    void OnBatchAccepted(const Response& answer, size_t count, bool heldFinalReport);
    void HandleBattleEventSendingError(const Response& answer, bool heldFinalReport);
    void ForgetBattle();
    void Finish(bool succeeded);

    ObservableValue<int> battleId{NO_BATTLE};
    int battleNumber = 0; ///< Tells an answer that comes too late from one of the present battle.
    bool isBattleBegin = false;

    std::deque<std::string> events;
    int eventsCounter = 0;
    double secondsToNextBatch = 0;
    bool isSendingActive = false;

    bool isWaitingForBattleEnd = false;
    int retriesLeft = 0;
    Delegate<bool> onFinished;

    std::unique_ptr<ControllerUsage> controllers;
};

} // namespace Http
