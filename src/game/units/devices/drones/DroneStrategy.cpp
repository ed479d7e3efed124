/*
 * Remembers whom a drone flies at and turns that into paths. GetNearestEnemy offers a candidate,
 * SendMoveTarget tells all copies by a remote call, and SetMoveTarget stores the id on each copy
 * that receives it. FollowMoveTarget then looks the target up again and has the drone plan a way
 * to it. Since only an id and a kind are kept, a target that has gone reads as null.
 */
#include "game/units/devices/drones/DroneStrategy.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/battle/BattleController.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/drones/Drone.h"

#include <limits>

REGISTER_COMPONENT(DroneStrategy);

void DroneStrategy::Describe(Fields& field)
{
    // The cast picks the overload with two arguments, as the bare name would be ambiguous.
    // SendMoveTarget must pass the same arguments in the same order.
    field.Method(::engine::BoundMethod(
        this, static_cast<void (DroneStrategy::*)(int, bool)>(&DroneStrategy::SetMoveTarget), RPC_SET_MOVE_TARGET));
}

void DroneStrategy::OnWake()
{
    drone = Object().GetInParents<Drone>();
    pView = NetworkedObject::Of(*this);
}

std::pair<ITargetable*, bool> DroneStrategy::GetNearestEnemy(Vector3 position) const
{
    ITargetable* nearest = nullptr;
    bool isDevice = false;
    float best = std::numeric_limits<float>::max();
    // Friend or foe is judged from the drone, so without one there is no answer.
    if (!drone)
        return {nullptr, false};
    for (const auto& [id, unit] : BattleController::allVehicles) {
        if (!unit || drone->IsFriend(unit) || !unit->IsAlive() || unit->IsInvulnerable())
            continue;
        // Squared distances rank the same as real ones and spare the root. On a tie the one met
        // first stays.
        if (const float distance = SquaredDistance(position, unit->Object().Position()); distance < best) {
            best = distance;
            nearest = unit.Get();
        }
    }
    for (const auto& [id, device] : BattleController::allTurrets) {
        if (!device || drone->IsFriend(*device) || !device->IsAlive())
            continue;
        // `best` still holds the nearest unit's distance, so a device has to beat it: with a unit
        // at 10, a device at 9 wins (81 against 100) and one at 10 does not.
        if (const float distance = SquaredDistance(position, device->Object().Position());
            !nearest || distance < best) {
            best = distance;
            nearest = device.Get();
            // Needs no reset, since no unit is looked at after the devices.
            isDevice = true;
        }
    }
    return {nearest, isDevice};
}

ITargetable* DroneStrategy::GetMoveTarget() const
{
    if (!moveTarget)
        return nullptr;
    if (moveTarget->isDevice)
        return BattleController::allTurrets.GetOr(moveTarget->id).Get();
    return BattleController::FindVehicle(moveTarget->id).Get();
}

void DroneStrategy::SetMoveTarget(int unitID, bool isDrone)
{
    // Only the table named by the flag is asked, so an id known just in the other one changes
    // nothing.
    if (isDrone ? static_cast<bool>(BattleController::allTurrets.GetOr(unitID))
                : static_cast<bool>(BattleController::FindVehicle(unitID)))
        moveTarget = Chosen{unitID, isDrone};
}

void DroneStrategy::SetMoveTarget(int unitID)
{
    if (BattleController::FindVehicle(unitID))
        moveTarget = Chosen{unitID, false};
    else if (BattleController::allTurrets.GetOr(unitID))
        moveTarget = Chosen{unitID, true};
}

void DroneStrategy::SendMoveTarget(int id, bool isDevice)
{
    RemoteCall(SendTo::All, RPC_SET_MOVE_TARGET, id, isDevice);
}

void DroneStrategy::FollowMoveTarget()
{
    // Planned afresh from where the target is now. If it has gone or has no body, the drone's
    // present path stays untouched.
    const ITargetable* target = GetMoveTarget();
    if (drone && target && target->BodyCollider())
        drone->MoveOnPosition(target->BodyCollider()->WorldBounds().center);
}
