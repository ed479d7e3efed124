#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/bots/BotBehaviours.h"
#include "game/bots/brain/IBotConsumable.h"
#include "game/bots/decisions/BotState.h"
#include "game/core/events/EventId.h"
#include "game/core/tasks/PeriodicTask.h"

#include <memory>
#include <optional>
#include <vector>

class BaseTurret;
class BonusItem;
class BotAimingBehaviour;
class BotConsumableSettings;
class BotDecisionBehaviour;
class BotSettings;
class SoldierController;
class VehicleController;
struct BattleEvent;
struct EventInfo_I;
struct EventInfo_II;
struct EventInfo_III;
struct EventInfo_IV;

namespace engine {
class NavigationAgent;
} // namespace engine

using IntEvent = Event<int>;

/// What one bot knows, and the frame in which it decides, aims and walks. It works on the master; on the other clients
/// it waits for that role. How it sees and walks is up to the kind of unit: see `SoldierBotAI`.
class BotAI : public Component, public IBotAIConsumableEvent {
public:
    static constexpr float FIELD_OF_VIEW = 160;

    /// Raised with the next master's actor number, just before this client hands the role over.
    static inline IntEvent LostMasterStatusEvent;

    BotAI();
    ~BotAI() override;

    void Construct(Ref<BotConsumableSettings> settings) { botConsumableSettings = std::move(settings); }

    void OnBotInstantiated(SoldierController& unit) { Initialize(unit); }
    /// The frame step.
    void Think();
    void OnTakesDamage(int attackerId);
    void SetStartBotProperties() const;

    /// They run from 1 to 95 and round again, so that of two bots who meet, one gives way.
    static int GiveObstacleAvoidancePriority();

    void OnRespawnSubscribe(Delegate<> handler) override { respawnHappen += std::move(handler); }
    void OnBonusPickupSubscribe(Delegate<> handler) override { bonusPickUpHappen += std::move(handler); }
    void OnReloadCompleteSubscribe(Delegate<> handler) override { reloadCompleteHappen += std::move(handler); }
    void OnThrowTurretCompleteSubscribe(Delegate<> handler) { dronTurretCompleteHappen += std::move(handler); }

    // Its parts, once it is initialised.

    Ref<VehicleController> SlaveController() const;
    const Ref<SoldierController>& SoldierControllerSlave() const { return soldier; }
    const Ref<NavigationAgent>& NavMeshAgent() const { return navMeshAgent; }
    const BotSettings& GetBotSettings() const { return *botSettings; }
    BotAimingBehaviour& GetBotAimingBehaviour() const { return *botAimingBehaviour; }
    BotState GetBotState() const;
    Vector3 BodyPosition() const;

    /// Nothing before it is initialised.
    std::optional<Vector3> CurrentAimingPoint() const;

    /// The agent moves a bot; these only drive its legs.
    float BotXAxisControl() const { return controlAxes.x; }
    float BotYAxisControl() const { return controlAxes.y; }
    float BotTurretAxisControl() const { return 0; }

    // What it knows.

    const Ref<VehicleController>& Target() const { return target; }
    const Ref<BaseTurret>& TargetTurret() const { return targetTurret; }
    bool IsTargetVisible() const { return targetVisible; }
    /// In a straight line. It keeps its last value when the target is lost.
    float TargetDistance() const { return targetDistance; }
    /// By the way that the bot would walk.
    bool IsTargetClose() const;
    bool IsCurrentTargetVisibleOrClose() const { return target && (targetVisible || IsTargetClose()); }
    bool IsReloading() const;
    bool TargetIsLookingOnMe() const;
    bool TargetIsTryShootingOnMe() const;
    bool CheckIfHumanTargetPreference() const;
    /// The zero vector if it remembers none.
    Vector3 LastDeathOfAllyPosition() const { return lastDeathOfAllyPosition; }

    // Goals. These only choose one; `UpdatePath` sends the bot there.

    virtual void DirectDestinationToTargetPosition() = 0;
    virtual void FindBotDestinationCloseToTarget() = 0;
    /// False if there is no bonus to go for. Unless forced, a bot that is on its way to one keeps it.
    virtual bool GetBonusPosition(bool force) = 0;
    virtual void FindDestinationWithoutTarget() = 0;
    virtual void FindEnemyTeam() = 0;
    virtual void GoToLastDeathOfAlly() = 0;
    virtual void CreateKeepDistancePath() = 0;
    virtual void EscapeOutSight() = 0;

    virtual void UpdatePath() = 0;
    virtual void ClearPath() = 0;
    virtual bool CheckIfPathEnded() const = 0;
    /// On, the bot stands still.
    virtual void SetShootingMode(bool on) = 0;
    /// The bonus that it means to take; one that is no longer worth it is forgotten.
    virtual Ref<BonusItem> CheckBonusItemExists() = 0;
    virtual void ProcessCollision() = 0;

    // The aiming behaviour sets these.
    BotBehaviours thisBotDifficult = BotBehaviours::Target;
    bool HumanTargetPreference = false;
    bool IsAllowTurretTargetAttack = false;

protected:
    virtual void Initialize(SoldierController& unit);
    virtual void BotMove() = 0;
    virtual void SelectClosestVisibleTarget() = 0;
    virtual void CalculateCurrentTargetDistance() = 0;
    virtual bool CheckTargetVisibility(const VehicleController& unit) const = 0;
    virtual void OnGetMasterStatus() = 0;
    virtual void LostMasterStatus(int newMaster) = 0;
    virtual void OnStunBehaviourStart(const EventInfo_IV& blast) = 0;

    /// Takes the kind from the unit's creation data.
    void SetBotBehaviour();
    void SetBotBehaviour(BotBehaviours kind);
    void AssignNavMeshAgent();
    void ReanimateBot();
    void Subscribes();
    void Unsubscribes();
    bool IsInAutoMode() const;

    /// The bonus that each bot is going for, by its id, so that no two go for the same.
    static inline OrderedMap<int, Ref<BonusItem>> bonusesAttempts;

    Ref<SoldierController> soldier;
    Ref<NavigationAgent> navMeshAgent;
    std::unique_ptr<BotDecisionBehaviour> botDecisionBehaviour;

    Ref<VehicleController> target;
    bool targetVisible = false;
    float currentTargetDistance = 0; ///< Along the way; the largest float if there is none.
    Vector3 goalPosition{};
    Vector3 lastDeathOfAllyPosition{};
    Ref<BonusItem> closestItem;
    Vector2 controlAxes{};

private:
    void OnWake() override;
    void OnUpdate() override { Think(); }
    void OnDestroy() override;
    void LifeTimeAnalyze() const;

    template <class Aiming>
    void TakeKind(const std::shared_ptr<BotSettings>& settings);
    void InstallFireRules();
    void ForEachEvent(void (*act)(EventId, const Delegate<const BattleEvent&>&));

    void SelectEnemyAsTarget();
    void CurrentTargetVisibilityCheck();
    void VisibleTurretsSearch();
    float DistanceAheadOfTarget() const;
    void ForgetTargetsAndBonus();

    void FindAnyBonus() { FindClosestBonus(true); }
    void FindClosestBonus(bool anyBonus);
    Routine GoForKillBonus();

    void OnSoliderLeftTheGame(const EventInfo_I& left);
    void OnSoldierRespawned(const EventInfo_I& unit);
    void OnSoldierKilled(const EventInfo_II& kill);

    // Consumables (BotConsumableUse.cpp).
    void ResetConsumableHandlers();
    /// A new set, with its uses at 0, each time the kind is chosen.
    void SetupConsumables(BotBehaviours kind);
    void OnItemTaken(const EventInfo_III& taken);
    void OnReloadComplete(const EventInfo_I& unit);
    void OnArmorChanged(const EventInfo_II& health);
    void LaunchDrones();
    void AllowThrow();
    void UseGrenade();
    void UseDrone();
    void UseTurretDrone();
    void UseExplosiveDrone();

    static inline int lastGivenObstacleAvoidance = 0;

    Ref<BotConsumableSettings> botConsumableSettings;
    std::shared_ptr<BotSettings> botSettings;
    std::unique_ptr<BotAimingBehaviour> botAimingBehaviour;
    std::vector<PeriodicTask> periodicTasks;
    double kickBotAt = 0; ///< Network time.

    Ref<BaseTurret> targetTurret;
    float targetDistance = 0;

    // Each is null unless the kind carries it.
    std::unique_ptr<IBotConsumable> grenadeThrow;
    std::unique_ptr<IBotConsumable> landminePlant;
    std::unique_ptr<IBotConsumable> firstAidBigUsage;
    std::unique_ptr<IBotConsumable> drone;
    std::unique_ptr<IBotConsumable> turretDrone;
    std::unique_ptr<IBotConsumable> explosiveDrone;
    bool canUseDrone = false;
    bool isReloadingThrow = false; ///< A reload has ended since the last grenade.
    Event<> respawnHappen;
    Event<> bonusPickUpHappen;
    Event<> reloadCompleteHappen;
    Event<> dronTurretCompleteHappen;
};
