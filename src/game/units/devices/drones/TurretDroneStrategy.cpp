/*
 * Lets the master choose the nearest enemy for an armed drone and send it only when the choice
 * changes, while the physics step does the following, whether or not this copy is the master.
 */
#include "game/units/devices/drones/TurretDroneStrategy.h"

#include "engine/realtime/Realtime.h"
#include "game/units/core/ITargetable.h"
#include "game/units/devices/TurretTower.h"
#include "game/units/devices/drones/Drone.h"

REGISTER_COMPONENT(TurretDroneStrategy);

void TurretDroneStrategy::OnWake()
{
    DroneStrategy::OnWake();
    if (drone)
        weapon = drone->Object().GetInChildren<TurretTower>();
}

void TurretDroneStrategy::OnUpdate()
{
    if (!drone || !drone->IsAppeared() || !Realtime::IsMaster())
        return;
    const auto [enemy, isDevice] = GetNearestEnemy(drone->Object().Position());
    const int candidate = enemy ? enemy->ID() : drone->OwnerID();
    // With no enemy, both targetId and the last move target stay as they are.
    if (candidate == targetId || !enemy)
        return;
    targetId = candidate;
    SetMoveTarget(targetId, isDevice);
    SendMoveTarget(targetId, isDevice);
}

void TurretDroneStrategy::OnPhysicsStep()
{
    FollowMoveTarget();
}
