/*
 * Steers a drone at its nearest enemy and destroys it once that enemy is near. The master picks
 * the target and sends it on; following it is not limited to the master, and only the owner's copy
 * decides on the blast. The mine adds a waiting state: isActivated stays false until the master
 * has an enemy in range and in sight, and the remote call then sets it. The mine's update replaces
 * the base one rather than extending it, and its chase runs in the physics step.
 */
#include "game/units/devices/drones/ExplosiveDroneStrategy.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/realtime/Realtime.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Layers.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/ITargetable.h"
#include "game/units/devices/drones/ExplosiveDrone.h"

REGISTER_COMPONENT(ExplosiveDroneStrategy);
REGISTER_COMPONENT(ExplosiveDroneStrategyMine);

void ExplosiveDroneStrategy::Describe(Fields& field)
{
    DroneStrategy::Describe(field);
    field("percentOfDistanceToExplode", percentOfDistanceToExplode);
}

void ExplosiveDroneStrategy::OnWake()
{
    DroneStrategy::OnWake();
    explosive = Object().GetInParents<ExplosiveDrone>();
    // Before the consumable's values arrive: the template's distance, and so much closer than its blast's reach.
    if (explosive)
        sqrDistanceToTarget = explosive->getDistanceToTarget() * explosive->getDistanceToTarget();
}

bool ExplosiveDroneStrategy::IsTargetNear() const
{
    const ITargetable* target = GetMoveTarget();
    // A target without a body collider has no bounds to measure to, so it never counts as near.
    if (!target || !target->BodyCollider() || !drone)
        return false;
    return SquaredDistance(drone->Object().Position(), target->BodyCollider()->WorldBounds().center) <=
           sqrDistanceToTarget * percentOfDistanceToExplode;
}

void ExplosiveDroneStrategy::ExplodeIfNear()
{
    // The pointer is not tested here, so callers must check drone first. IsMine comes first
    // because one copy has to decide for all.
    if (drone->IsMine() && IsTargetNear())
        drone->DestroyEverywhere();
}

void ExplosiveDroneStrategy::OnUpdate()
{
    if (!drone || !drone->IsAppeared())
        return;
    if (Realtime::IsMaster()) {
        const auto [enemy, isDevice] = GetNearestEnemy(drone->Object().Position());
        // With no enemy nothing is set or sent, so the previous move target stays in force.
        if (enemy) {
            SetMoveTarget(enemy->ID(), isDevice);
            SendMoveTarget(enemy->ID(), isDevice);
        }
    }
    FollowMoveTarget();
    ExplodeIfNear();
}

void ExplosiveDroneStrategyMine::Describe(Fields& field)
{
    ExplosiveDroneStrategy::Describe(field);
    field("distanceToActivate", distanceToActivate);
    field.Method(BIND(ActivateDrone), RPC_ACTIVATE);
}

bool ExplosiveDroneStrategyMine::SeesNear(const ITargetable& enemy) const
{
    if (!enemy.BodyCollider() || !drone->BodyCollider())
        return false;
    const Vector3 centre = enemy.BodyCollider()->WorldBounds().center;
    // Range is tested on squares and before the line cast, so distant enemies cost no physics
    // query.
    if (SquaredDistance(drone->Object().Position(), centre) > sqrDistanceToActivate)
        return false;
    return !Physics::CastLine(drone->BodyCollider()->WorldBounds().center, centre,
                              Layers::Mask({"Terrain", "Default"}));
}

void ExplosiveDroneStrategyMine::OnUpdate()
{
    if (!drone)
        return;
    // The consumable's info may be absent at first, so it is looked for each frame until found,
    // even before the drone has appeared. Comparisons use only the square, so both values change
    // together: a radius of 15 gives 225.
    if (firstFrame && drone->GetCounsumableInfo()) {
        firstFrame = false;
        distanceToActivate = drone->GetCounsumableInfo()->activationRadius;
        sqrDistanceToActivate = distanceToActivate * distanceToActivate;
    }
    if (!drone->IsAppeared())
        return;

    if (Realtime::IsMaster()) {
        const auto [enemy, isDevice] = GetNearestEnemy(drone->Object().Position());
        if (isActivated) {
            if (enemy) {
                SetMoveTarget(enemy->ID(), isDevice);
                SendMoveTarget(enemy->ID(), isDevice);
            }
        } else if (enemy && SeesNear(*enemy)) {
            // The target is set on this copy only; the activated branch above sends it in later
            // updates.
            SetMoveTarget(enemy->ID(), isDevice);
            RemoteCall(SendTo::All, RPC_ACTIVATE);
        }
        if (enemy && Device::IsDevelopmentBuild() && enemy->BodyCollider() &&
            SquaredDistance(drone->Object().Position(), enemy->BodyCollider()->WorldBounds().center) <=
                sqrDistanceToActivate)
            DebugLines::Draw(drone->Object().Position(), enemy->BodyCollider()->WorldBounds().center, Color::RED);
    }
    ExplodeIfNear();
}

void ExplosiveDroneStrategyMine::OnPhysicsStep()
{
    // Until activation the mine may already have its info and its nearest enemy, but it doesn't
    // move towards anything.
    if (drone && isActivated)
        FollowMoveTarget();
}
