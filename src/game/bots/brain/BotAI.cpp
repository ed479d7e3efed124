/*
 * Runs a bot's brain. Initialize takes the settings and aiming for the bot's kind, and Think then
 * aims and moves him, while decisions and searches are left to the master. Periodic tasks and
 * battle events write the same target, turret and bonus fields, so his death and respawn clear
 * them together. The event handlers use the soldier, the agent and the aiming behaviour unchecked,
 * so Initialize and AssignNavMeshAgent have to come before ReanimateBot subscribes them.
 */
#include "game/bots/brain/BotAI.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/bots/BotCreator.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/AutoMode.h"
#include "game/bots/brain/BotAimingBehaviour.h"
#include "game/bots/decisions/BotDecisionBehaviour.h"
#include "game/bots/settings/BotConsumableSettings.h"
#include "game/bots/settings/BotSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"

#include <algorithm>

BotAI::BotAI() = default;
BotAI::~BotAI() = default;

void BotAI::OnWake()
{
    // These two are not in ForEachEvent, so Unsubscribes leaves them in place.
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnGetMasterStatus));
    LostMasterStatusEvent += BIND(LostMasterStatus);
}

void BotAI::OnDestroy()
{
    // There is nothing to undo if Initialize never ran.
    if (!soldier)
        return;
    soldier->Status().SetBotAiActive(false);
    // An entry left here would keep FindClosestBonus from choosing that bonus.
    bonusesAttempts.Remove(soldier->PlayerId());
}

void BotAI::Initialize(SoldierController& unit)
{
    soldier = &unit;
    // The behaviour comes before the fire rules, which read botSettings and call the aiming
    // behaviour.
    SetBotBehaviour();
    InstallFireRules();
    if (!IsInAutoMode())
        kickBotAt = ItemAt(unit.NetworkView()->CreationData(), BotCreator::LEAVE_TIME).As<double>();

    // Think goes through the tasks in this order, so when several are due together, the target is
    // chosen before its distance and visibility are worked out.
    periodicTasks = {{BIND(SelectEnemyAsTarget), 0.25f},
                     {BIND(CalculateCurrentTargetDistance), 0.5f},
                     {BIND(VisibleTurretsSearch), 1},
                     {BIND(FindAnyBonus), 1},
                     {BIND(UseGrenade), 1},
                     {BIND(CurrentTargetVisibilityCheck), 2}};
    unit.Status().SetBotAiActive(true);
}

bool BotAI::IsInAutoMode() const
{
    return bool(Object().Get<AutoMode>());
}

void BotAI::SetBotBehaviour()
{
    // The soldier is a player's here, so his creation data is not asked for a kind of bot.
    if (IsInAutoMode())
        return SetBotBehaviour(BotBehaviours::Agressor);
    const WireArray& creation = soldier->NetworkView()->CreationData();
    SetBotBehaviour(static_cast<BotBehaviours>(ItemAt(creation, BotCreator::KIND).As<int>()));
}

template <class Aiming>
void BotAI::TakeKind(const std::shared_ptr<BotSettings>& settings)
{
    if (!settings)
        Logger::Warning("There are no settings for this kind of bot", this);
    // Default settings stand in for missing ones, so botSettings is not null from here on.
    botSettings = settings ? settings : std::make_shared<BotSettings>();
    botAimingBehaviour = std::make_unique<Aiming>(*this);
    botAimingBehaviour->ResetAimingPoint();
    botAimingBehaviour->ResetChanceOfTurretAttack();
}

void BotAI::SetBotBehaviour(BotBehaviours kind)
{
    // A kind that matches none of these becomes a Target only if there is no aiming behaviour yet.
    // Otherwise the present behaviour and its settings stay.
    if (kind == BotBehaviours::Fighter)
        TakeKind<FighterAimingBehaviour>(botConsumableSettings->FighterSettings());
    else if (kind == BotBehaviours::Agressor)
        TakeKind<AgressorAimingBehaviour>(botConsumableSettings->AgressorSettings());
    else if (kind == BotBehaviours::Tutorial)
        TakeKind<TutorialAimingBehaviour>(botConsumableSettings->TutorialSettings());
    else if (kind == BotBehaviours::Target || !botAimingBehaviour)
        TakeKind<TargetAimingBehaviour>(botConsumableSettings->TargetSettings());

    botAimingBehaviour->StartSettingHumanTargetPreference();
    ResetConsumableHandlers();
    SetupConsumables(kind);
}

void BotAI::InstallFireRules()
{
    // The rules go through the brain, since a new master replaces the aiming behaviour.
    const Ref<BotAI> brain = this;
    // Once the brain is gone, the first rule answers true, and bursts no longer hold back the
    // shots.
    soldier->Firearms()->SetFireRules(
        [brain] { return !brain || brain->botAimingBehaviour->ProccessShotByBurstRule(); },
        {this, [this] { botAimingBehaviour->CalculateBurstLimitations(); }},
        {this, [this] { botAimingBehaviour->FastReload(); }}, botSettings->ShotsRemainForFastReload(),
        botSettings->ChanceOfFastReload());
}

int BotAI::GiveObstacleAvoidancePriority()
{
    constexpr int LOWEST_PRIORITY = 95;
    // Goes round from 1 to 95 and does not give 0: after 94 comes 94 % 95 + 1 = 95, and after 95
    // comes 0 + 1 = 1. Neighbours in the sequence thus get different priorities.
    return lastGivenObstacleAvoidance = lastGivenObstacleAvoidance % LOWEST_PRIORITY + 1;
}

void BotAI::AssignNavMeshAgent()
{
    const CapsuleCollider& body = *soldier->bodyColliderStandalone;
    navMeshAgent = Object().GetOrAdd<NavigationAgent>();
    // Widens the agent for a body that is off its centre. With a radius of 0.4 and a centre at x =
    // 0.1, z = 0.3, it gets 0.4 + 0.2 = 0.6.
    navMeshAgent->SetRadius(body.Radius() + (body.Center().x + body.Center().z) / 2);
    navMeshAgent->SetAvoidancePriority(GiveObstacleAvoidancePriority());
    navMeshAgent->SetAreaMask(Navigation::AreaMask("Walkable"));
    navMeshAgent->SetEnabled(soldier->IsAlive());
}

void BotAI::ReanimateBot()
{
    Subscribes();
    // A player's soldier in auto mode is no bot of the dispatcher's, so his brain is not
    // registered.
    if (!IsInAutoMode() && BotDispatcher::HasInstance())
        BotDispatcher::Instance()->RegisterBotAI(this);
}

// Subscribing and unsubscribing share this one list, so a handler added here is also taken off
// again.
void BotAI::ForEachEvent(void (*act)(EventId, const Delegate<const BattleEvent&>&))
{
    act(EventId::TankLeftTheGame, BIND(OnSoliderLeftTheGame));
    act(EventId::TankRespawned, BIND(OnSoldierRespawned));
    act(EventId::TankKilled, BIND(OnSoldierKilled));
    act(EventId::ItemTaken, BIND(OnItemTaken));
    act(EventId::MainVehWeaponReloaded, BIND(OnReloadComplete));
    act(EventId::TankHealthChanged, BIND(OnArmorChanged));
    act(EventId::StunBehaviourStart, BIND(OnStunBehaviourStart));
}

void BotAI::Subscribes()
{
    // Taking the handlers off first keeps a second call from making them run twice for one event.
    ForEachEvent(Dispatcher::Unsubscribe);
    ForEachEvent([](EventId id, const Delegate<const BattleEvent&>& handler) { Dispatcher::Subscribe(id, handler); });
}

void BotAI::Unsubscribes()
{
    ForEachEvent(Dispatcher::Unsubscribe);
    ResetConsumableHandlers();
}

void BotAI::SetStartBotProperties() const
{
    const VehicleController& unit = *soldier;
    Realtime::Room().Set({{unit[StatisticKey::Health], unit.MaxArmor()},
                          {unit[StatisticKey::Score], 0},
                          {unit[StatisticKey::Kills], 0},
                          {unit[StatisticKey::Deaths], 0}});
}

void BotAI::Think()
{
    if (!botDecisionBehaviour || !soldier)
        return;

    if (soldier->IsAvailable() && soldier->IsAlive()) {
        if (target)
            targetDistance = Distance(BodyPosition(), target->Body()->Position());
        // Only these steps are the master's. Aiming and moving below do not depend on it.
        if (Realtime::IsMaster()) {
            botDecisionBehaviour->UpdateCondition();
            for (PeriodicTask& task : periodicTasks)
                task.TryExecute();
        }
        botAimingBehaviour->Aiming();
        BotMove();
    }
    // Stands outside the check for life, so that a dead bot's time can run out too.
    LifeTimeAnalyze();
}

void BotAI::LifeTimeAnalyze() const
{
    if (kickBotAt < Realtime::NetworkTime() && BotDispatcher::HasInstance())
        BotDispatcher::Instance()->RemoveBot(soldier->PlayerId());
}

Ref<VehicleController> BotAI::SlaveController() const
{
    return soldier;
}

BotState BotAI::GetBotState() const
{
    return botDecisionBehaviour ? botDecisionBehaviour->State() : BotState::None;
}

Vector3 BotAI::BodyPosition() const
{
    return soldier->Body()->Position();
}

std::optional<Vector3> BotAI::CurrentAimingPoint() const
{
    // There is no point to give before Initialize has made the aiming behaviour.
    return botAimingBehaviour ? std::optional(botAimingBehaviour->CurrentAimingPoint()) : std::nullopt;
}

bool BotAI::IsTargetClose() const
{
    return currentTargetDistance < botSettings->MaxChaseDistance();
}

bool BotAI::IsReloading() const
{
    return soldier->IsReloading();
}

float BotAI::DistanceAheadOfTarget() const
{
    const SceneObject& body = *target->Body();
    // Measures along the target's forward direction only and needs a target. If it stands at the
    // origin and faces +z, a bot at (3, 0, 4) gives 4, and one behind it at (0, 0, -2) gives -2.
    return Dot(body.Forward(), BodyPosition() - body.Position());
}

bool BotAI::TargetIsLookingOnMe() const
{
    return target && DistanceAheadOfTarget() >= 0;
}

bool BotAI::TargetIsTryShootingOnMe() const
{
    constexpr float SHOOTING_DISTANCE = 6;
    return target && DistanceAheadOfTarget() >= SHOOTING_DISTANCE;
}

bool BotAI::CheckIfHumanTargetPreference() const
{
    return !GameData::IsTeamMode() && HumanTargetPreference;
}

void BotAI::SelectEnemyAsTarget()
{
    // A target that is still visible or close is kept, even if another enemy has come nearer.
    if (!IsCurrentTargetVisibleOrClose())
        SelectClosestVisibleTarget();
}

void BotAI::CurrentTargetVisibilityCheck()
{
    // Without a target this is false; otherwise the answer holds until the next check or a hit
    // from a nearer attacker.
    targetVisible = target && CheckTargetVisibility(*target);
}

void BotAI::VisibleTurretsSearch()
{
    const Ref<BattleController> battle = BattleController::Instance();
    targetTurret = battle ? battle->TurretVisible(soldier) : nullptr;
}

void BotAI::OnTakesDamage(int attackerId)
{
    // A shot can land after its shooter has died, and nothing would make the bot forget a dead target.
    const Ref<VehicleController> attacker = BattleController::FindVehicle(attackerId);
    if (!Realtime::IsMaster() || !attacker || attacker->IsDead() || attackerId == soldier->PlayerId() ||
        StaticContainer::AreFriends(soldier, attacker))
        return;

    const auto distanceTo = [this](const VehicleController& unit) {
        return SquaredDistance(BodyPosition(), unit.Body()->Position());
    };
    // Squares order distances as the distances themselves do. An attacker 5 away (25) replaces a
    // target 7 away (49), but at an equal distance the old target stays.
    if (target && distanceTo(*attacker) >= distanceTo(*target))
        return;
    target = attacker;
    // Counts as visible at once, without waiting for the next CurrentTargetVisibilityCheck.
    targetVisible = true;
}

void BotAI::FindClosestBonus(bool anyBonus)
{
    const Ref<BonusDispatcher> bonuses = BonusDispatcher::Instance();
    const Vector3 position = Object().Position();
    if (!bonuses)
        return;
    if (!anyBonus) {
        // The radius only decides whether to look at all. With no bonus inside it, closestItem
        // stays as it was; with one, the search below takes in the battle's whole list.
        const float radius = botSettings->BonusSeekingRadius().RandWithinRange();
        if (Physics::FindInSphere(position, radius, Layers::Mask({"Bonus"})).empty())
            return;
    }

    closestItem = nullptr;
    float least = INFINITE;
    for (const Ref<BonusItem>& item : bonuses->BonusItems) {
        const auto isItem = [&](const auto& attempt) { return attempt.second == item; };
        // An item in bonusesAttempts is passed over, as one that is taken or hidden is.
        if (!item || item->IsTaken() || !item->Visible() || std::ranges::any_of(bonusesAttempts, isItem))
            continue;
        if (const float distance = SquaredDistance(position, item->Object().Position()); distance < least) {
            least = distance;
            closestItem = item;
        }
    }
    closestItem = CheckBonusItemExists();
}

Routine BotAI::GoForKillBonus()
{
    co_await Seconds(1);
    // The connection can drop during the wait, so it is checked after it.
    if (!Realtime::IsConnectedAndReady())
        co_return;

    FindClosestBonus(false);
    if (!closestItem)
        FindDestinationWithoutTarget();
    GetBonusPosition(true);
    UpdatePath();
}

void BotAI::ForgetTargetsAndBonus()
{
    target = nullptr;
    targetTurret = nullptr;
    closestItem = nullptr;
}

void BotAI::OnSoliderLeftTheGame(const EventInfo_I& left)
{
    if (target && target->PlayerId() == left.int1)
        target = nullptr;
}

void BotAI::OnSoldierRespawned(const EventInfo_I& unit)
{
    // The event comes for other units' respawns too.
    if (unit.int1 != soldier->PlayerId())
        return;

    lastDeathOfAllyPosition = {};
    ForgetTargetsAndBonus();
    // The agent is switched on before its path is cleared, and on death the path is cleared before
    // it is switched off.
    navMeshAgent->SetEnabled(soldier->IsMine());
    ClearPath();
    navMeshAgent->SetStopped(false);
    botAimingBehaviour->ResetAimingPoint();
    botAimingBehaviour->ResetChanceOfTurretAttack();
    // Comes last, when the targets, path and aim have been reset.
    respawnHappen();
}

void BotAI::OnSoldierKilled(const EventInfo_II& kill)
{
    const int victimId = kill.int1;
    // int1 is the victim and int2 the killer. A bot's own death ends the handling here, so killing
    // himself does not send him after a bonus.
    if (victimId == soldier->PlayerId()) {
        ForgetTargetsAndBonus();
        ClearPath();
        navMeshAgent->SetEnabled(false);
        return;
    }

    if (kill.int2 == soldier->PlayerId())
        GoForKillBonus();
    if (target && target->PlayerId() == victimId)
        target = nullptr;
    const Ref<VehicleController> victim = BattleController::FindVehicle(victimId);
    // The victim may no longer be found. The place is kept until another ally dies or this bot
    // respawns.
    if (GameData::IsTeamMode() && victim && StaticContainer::AreFriends(soldier, victim))
        lastDeathOfAllyPosition = victim->AimPoint();
}
