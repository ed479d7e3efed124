/*
 * Gives a bot on foot its eyes and legs. Target search and sight work by raycasts, and distance to
 * walk is measured along the navigation mesh. The goal methods only write goalPosition; UpdatePath
 * hands it to the navigation agent and settles whether the bot is now going for a bonus. BotMove
 * drives this: when a path has ended it asks the decision state for a new goal, and otherwise it
 * turns the direction of the path into leg movement. The agent exists only once this client has
 * been master, so methods that use it rely on that.
 */
#include "game/bots/brain/SoldierBotAI.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/BotAimingBehaviour.h"
#include "game/bots/decisions/BotDecisionBehaviour.h"
#include "game/bots/settings/BotSettings.h"
#include "game/bots/waypoints/WaypointsManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/soldier/SoldierController.h"

#include <cmath>
#include <limits>

REGISTER_COMPONENT(SoldierBotAI);

namespace {

constexpr float SIGHT_RANGE = 200;
constexpr float RETREAT_DISTANCE = 3;
constexpr int STEP_RADIUS = 2; ///< Around the point that a short step aims for.

bool TossCoin()
{
    return Random::Range(0, 2) == 1;
}

// Accepts null, so a bonus that has vanished counts as one that cannot be taken.
bool CanBeTaken(const Ref<BonusItem>& bonus)
{
    return bonus && bonus->Visible() && !bonus->IsTaken();
}

} // namespace

void SoldierBotAI::Initialize(SoldierController& unit)
{
    BotAI::Initialize(unit);
    unit.SetAimingDecision(GetBotSettings().AimingDecisionInertia());
    // The bot's own layer is taken out because its sight rays start at its own body and would hit
    // it first. For layer 8 this clears bit 256: a mask of 768 becomes 512.
    raycastMask = BattleController::HitMask() & ~(1 << unit.OwnLayer());
    walkableMask = Navigation::AreaMask("Walkable");
    // Created on copies too, since OnGetMasterStatus takes its presence as the sign that the bot
    // is initialised.
    botDecisionBehaviour = std::make_unique<BotDecisionBehaviour>(*this);

    if (!unit.IsMine())
        return SetEnabled(false);
    AssignNavMeshAgent();
    ClearPath();
    ReanimateBot();
}

void SoldierBotAI::OnGetMasterStatus()
{
    if (!botDecisionBehaviour || IsInAutoMode())
        return;

    // A role lost less than half a second ago has left this call waiting; it would cut the events
    // off from a bot that is master again.
    CancelCall(BIND(Unsubscribes));
    SetBotBehaviour();
    soldier->RemoveNavigationObstacle();
    AssignNavMeshAgent();
    // The shooting mode outlives the change of role, so the agent has to be brought in line with
    // it.
    navMeshAgent->SetStopped(shootingModeActive);
    target = nullptr;
    ReanimateBot();
}

/// A room object follows the master's role by itself, so there is no ownership to transfer.
void SoldierBotAI::LostMasterStatus(int /*newMaster*/)
{
    constexpr float HAND_OVER_SECONDS = 0.5f;
    // Without an agent this client never drove the bot, so there is nothing to stop.
    if (!navMeshAgent || IsInAutoMode())
        return;

    if (BotDispatcher::HasInstance())
        BotDispatcher::Instance()->UnregisterBotAI(this);
    navMeshAgent->SetEnabled(false);
    SetEnabled(false);
    CallAfter(HAND_OVER_SECONDS, BIND(Unsubscribes));

    // From here on it is a copy, which neither falls nor pulls its trigger.
    soldier->EnableRigidbody(false);
    soldier->SetTargetAimed(false);
}

void SoldierBotAI::SetGoalPosition(Vector3 position, int radius, bool haveTarget)
{
    // The callers below treat a zero vector here as a sign that no point was found.
    goalPosition = WaypointsManager::FindRandomPointNearPosition(position, radius, soldier->TeamId(), haveTarget);
}

void SoldierBotAI::FindDestinationWithoutTarget()
{
    SetGoalPosition(BodyPosition(), RANDOM_DESTINATION_SEARCH_RADIUS, false);
}

void SoldierBotAI::GoToLastDeathOfAlly()
{
    // Once the bot is within the radius the place is forgotten, so it is not sent there again; the
    // goal stays as it was.
    if (Distance(BodyPosition(), lastDeathOfAllyPosition) > LAST_DEATH_POINT_SEARCH_RADIUS)
        SetGoalPosition(lastDeathOfAllyPosition, LAST_DEATH_POINT_SEARCH_RADIUS, false);
    else
        lastDeathOfAllyPosition = {};
}

void SoldierBotAI::FindEnemyTeam()
{
    goalPosition = WaypointsManager::FindEnemyTeamClosestPoint(soldier->TeamId());
}

void SoldierBotAI::FindBotDestinationCloseToTarget()
{
    constexpr int RADIUS = 5;
    if (target && target->IsDead())
        target = nullptr;
    if (!target)
        return;

    const Vector3 own = Object().Position();
    const Vector3 enemy = target->Object().Position();
    Vector3 offset(Normalized(Random::InUnitCircle()), 0);
    // The trial step of length 1 shows whether the offset leads away from the enemy. With the bot
    // at 0 and the enemy 10 away along x, an offset of -1 gives 11, so it is replaced by +1, and
    // the point lies beyond the enemy instead of in front.
    if (Distance(own + offset, enemy) > TargetDistance())
        offset = Normalized(enemy - own);
    SetGoalPosition(enemy + offset * STRAFE_RADIUS, RADIUS, targetVisible);
}

void SoldierBotAI::CreateKeepDistancePath()
{
    if (!target)
        return;

    const Vector3 own = soldier->Turret()->Position();
    const Vector3 away = own - target->Turret()->Position();
    const Vector3 stepBack = own + Normalized(away) * RETREAT_DISTANCE;
    // Either a short step or a long retreat. With the bot at x = 10 and the enemy at x = 4, the
    // short one aims at 13, and the long one at 16, searched within half the target distance, here
    // 3.
    if (TossCoin())
        SetGoalPosition(stepBack, STEP_RADIUS, true);
    else
        SetGoalPosition(own + away, ToInt(TargetDistance() / 2), true);
    // A zero goal would send the bot to the middle of the world, so the short step is tried again,
    // this time without asking for a point that suits a target.
    if (SamePosition(goalPosition, {}))
        SetGoalPosition(stepBack, STEP_RADIUS, false);
}

void SoldierBotAI::EscapeOutSight()
{
    constexpr float SIDESTEP = 4;
    if (!target)
        return;

    const SceneObject& turret = *soldier->Turret();
    // The cross product is perpendicular to the line between the two turrets, so the step leads
    // across the enemy's line of fire, 4 to one side or the other.
    const Vector3 side = Normalized(Cross(target->Turret()->Position() - turret.Position(), turret.Up()));
    SetGoalPosition(Object().Position() + side * (TossCoin() ? SIDESTEP : -SIDESTEP), STEP_RADIUS, false);
}

Ref<BonusItem> SoldierBotAI::CheckBonusItemExists()
{
    // A bonus nearer than this limit is dropped as well, since the bot is already beside it.
    if (CanBeTaken(closestItem) &&
        Distance(closestItem->BonusPosition(), Object().Position()) > PATH_UPDATE_LOWER_DISTANCE_LIMIT) {
        // Each axis moves by 0 or -0.5, which gives four possible spots around the same bonus.
        const auto shift = [] { return TossCoin() ? 0 : -0.5f; };
        const Vector3 beside = closestItem->BonusPosition() + Vector3{shift(), 0, shift()};
        if (const std::optional<Vector3> point = Navigation::NearestPoint(beside, 1, walkableMask)) {
            pointBesideBonus = *point;
            return closestItem;
        }
    }
    closestItem = nullptr;
    return nullptr;
}

bool SoldierBotAI::GetBonusPosition(bool force)
{
    // Keeping the trip avoids a new random spot, and with it a new path, at each request.
    if (goingForBonus && !force)
        return true;

    goingForBonus = false;
    attemptToGoForBonus = CheckBonusItemExists();
    if (!attemptToGoForBonus)
        return false;
    // Both get the same value, because UpdatePath recognises a trip to a bonus by comparing them.
    attemptToGoForBonusAtLocation = goalPosition = pointBesideBonus;
    return true;
}

void SoldierBotAI::UpdatePath()
{
    // Any goal method that writes another position thus ends the trip by itself, and the claim
    // that the other bots see is withdrawn below.
    goingForBonus = attemptToGoForBonusAtLocation && SamePosition(goalPosition, *attemptToGoForBonusAtLocation);
    if (goingForBonus)
        bonusesAttempts.Set(soldier->PlayerId(), closestItem);
    else
        bonusesAttempts.Remove(soldier->PlayerId());

    // While a path is still being computed the new goal is not passed on; it stays in goalPosition
    // for a later call.
    if (navMeshAgent->IsOnMesh() && !navMeshAgent->IsPathPending())
        navMeshAgent->SetDestination(goalPosition);
}

void SoldierBotAI::ClearPath()
{
    navMeshAgent->PlaceAt(Object().Position());
    navMeshAgent->ClearPath();
}

bool SoldierBotAI::CheckIfPathEnded() const
{
    // An agent off the mesh does not count as finished, so no new goals are chosen for it on each
    // frame.
    return navMeshAgent->IsOnMesh() && !navMeshAgent->HasPath();
}

void SoldierBotAI::CreateNewPath()
{
    if (BotAIState* state = botDecisionBehaviour->GetBotAIState()) {
        state->SetGoalPosition();
        UpdatePath();
    }
}

void SoldierBotAI::BotMove()
{
    if (CheckIfPathEnded())
        CreateNewPath();
    else
        MoveToPosition();

    // Somebody else may take the bonus while the bot is walking. The remembered spot must go
    // before CreateNewPath, or UpdatePath could match the unchanged goal and claim the bonus
    // again.
    if (goingForBonus && !CanBeTaken(attemptToGoForBonus)) {
        goingForBonus = false;
        attemptToGoForBonus = nullptr;
        attemptToGoForBonusAtLocation.reset();
        navMeshAgent->ClearPath();
        CreateNewPath();
    }
}

void SoldierBotAI::MoveToPosition()
{
    if (shootingModeActive)
        return;
    const std::vector<Vector3> corners = navMeshAgent->PathCorners(1);
    if (corners.size() < 2)
        return;

    // The angle has no sign, so the legs sidestep to the left whichever way the bot goes.
    const Vector3 body = BodyPosition();
    // The height is dropped so that aiming up or down does not bend the stride. Aiming along the
    // path gives (0, 1), forwards; at 90 degrees to it (-1, 0); directly away from it (0, -1), so
    // the legs walk backwards.
    const Vector3 aim = WithY(Normalized(GetBotAimingBehaviour().CurrentAimingPoint() - body), 0);
    const float angle = Angle(Normalized(corners[1] - body), aim) * DEGREES_TO_RADIANS;
    controlAxes = {-std::sin(angle), std::cos(angle)};
}

void SoldierBotAI::SetShootingMode(bool on)
{
    if (soldier->IsDead() || !navMeshAgent)
        return;

    shootingModeActive = on;
    if (on) {
        navMeshAgent->ClearPath();
        // Zero axes also tell the aiming that the bot is standing, which halves its error.
        controlAxes = {};
        soldier->SetControls({});
    }
    soldier->SetRun(!on);
    navMeshAgent->SetStopped(on);
}

bool SoldierBotAI::IsPrey(const Ref<VehicleController>& unit) const
{
    // With the preference for humans on, other bots are no prey, even when no human is near.
    return unit && unit->IsAlive() && unit != soldier && !StaticContainer::AreFriends(soldier, unit) &&
           !(unit->IsBot() && CheckIfHumanTargetPreference());
}

Vector3 SoldierBotAI::GetClosestTargetPosition() const
{
    Vector3 closest{};
    // Squares are enough to find the nearest one. Sight is not asked for, and the result is the
    // zero vector if there is no prey.
    float least = INFINITE;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (!IsPrey(unit))
            continue;
        const Vector3 position = unit->Body()->Position();
        if (const float distance = SquaredDistance(BodyPosition(), position); distance < least) {
            least = distance;
            closest = position;
        }
    }
    return closest;
}

std::optional<float> SoldierBotAI::CastAt(const VehicleController& unit, Vector3 origin, Vector3 direction) const
{
    // Any of the unit's colliders counts: on a phone a wider capsule, on a child, surrounds the body.
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, SIGHT_RANGE, raycastMask);
    // A wall in between is hit first and belongs to no such unit, so this one test covers both a
    // miss and a blocked view.
    if (!hit || hit->collider->Object().GetInParents<VehicleController>() != &unit)
        return std::nullopt;
    return hit->distance;
}

void SoldierBotAI::SelectClosestVisibleTarget()
{
    const Vector3 facing = soldier->headCollider->Object().Forward();
    // The search starts from this limit, so prey at or beyond it is not chosen. If nobody
    // qualifies, the present target and its visibility stay as they were.
    float least = GetBotSettings().MinAgrDistance();
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (!IsPrey(unit) || !unit->IsAvailable())
            continue;
        const Vector3 direction = Normalized(unit->Object().Position() - Object().Position());
        // Half of 160 is 80 degrees to each side of the head's direction. The cheap test spares a
        // raycast for units behind.
        if (Angle(direction, facing) > FIELD_OF_VIEW / 2)
            continue;

        if (const auto distance = CastAt(*unit, soldier->AimPoint(), direction); distance && *distance < least) {
            least = *distance;
            target = unit;
            targetVisible = true;
        }
    }
}

bool SoldierBotAI::CheckTargetVisibility(const VehicleController& unit) const
{
    const Vector3 eye = soldier->CritAimPoint();
    // No angle is tested here, so a target already chosen stays visible behind the bot's back, as
    // long as the ray reaches it within the sight range.
    return CastAt(unit, eye, Normalized(unit.AimPoint() - eye)).has_value();
}

void SoldierBotAI::CalculateCurrentTargetDistance()
{
    if (!target)
        return;

    Vector3 reached = Object().Position();
    const Vector3 end = target->Object().Position();
    const std::vector<Vector3> corners = Navigation::FindPath(reached, end, navMeshAgent->AreaMask());
    float length = 0;
    // The exchange returns the previous point and moves on to this corner. Corners at x = 0, 3 and
    // 7 on a line add 0 + 3 + 4 = 7, and the last leg to the target is added below, so a path that
    // stops short still counts the rest.
    for (const Vector3& corner : corners)
        length += Distance(std::exchange(reached, corner), corner);
    currentTargetDistance = corners.empty() ? std::numeric_limits<float>::max() : length + Distance(reached, end);
}

void SoldierBotAI::OnStunBehaviourStart(const EventInfo_IV& blast)
{
    constexpr int FLIGHT_RADIUS = 25;
    if (blast.int1 != soldier->PlayerId() || soldier->IsDead())
        return;

    // The point lies 3 from the body on the side opposite the blast.
    const Vector3 away = BodyPosition() - Normalized(blast.vector - BodyPosition()) * RETREAT_DISTANCE;
    // The agent is sent directly and goalPosition is kept, so the flight does not replace the goal
    // that the bot had.
    navMeshAgent->SetDestination(
        WaypointsManager::FindRandomPointNearPosition(away, FLIGHT_RADIUS, soldier->TeamId(), false));
    ExplosionStun();
}

/// It runs for half a second, and then stands dazed for a whole one.
Routine SoldierBotAI::ExplosionStun()
{
    co_await Seconds(0.5f);
    // The bot may die during either wait, so its life is checked again after each one.
    if (soldier->IsAlive())
        navMeshAgent->SetStopped(true);
    co_await Seconds(1);
    if (soldier->IsAlive())
        navMeshAgent->SetStopped(false);
}
