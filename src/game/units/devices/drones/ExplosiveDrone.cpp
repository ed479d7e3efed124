/*
 * Makes a drone blow up once when it is destroyed, harming what stands within its radius.
 * ApplyParameters takes the radius from the consumable, and the flight distance and the reach test
 * both rest on it. On destruction the owner's copy gathers the colliders around it and sorts them
 * into mines, devices and vehicles, each with its own handler. Damage goes out through the shell
 * hit dispatcher under the owner's id.
 */
#include "game/units/devices/drones/ExplosiveDrone.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/Landmine.h"
#include "game/units/devices/drones/DroneStrategy.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/ShellHitDispatcher.h"

#include <cmath>
#include <set>

REGISTER_COMPONENT(ExplosiveDrone);

void ExplosiveDrone::Describe(Fields& field)
{
    Drone::Describe(field);
    field("vehCheckMask", vehCheckMask);
    field("distanceToTarget", distanceToTarget);
}

void ExplosiveDrone::ApplyParameters()
{
    // The base goes first, and the radius is read only when the consumable is known; otherwise
    // both distances keep their values.
    Drone::ApplyParameters();
    if (!consumableInfo)
        return;
    // Its blast reaches as far as it flies close: the strategy took the template's distance before this.
    distanceToTarget = consumableInfo->radius;
    // Squared once here for the comparison in CheckVictimAvailability: a radius of 5 is kept as
    // 25.
    sqrRadius = consumableInfo->radius * consumableInfo->radius;
}

float ExplosiveDrone::GetNewHeight()
{
    // Only a drone with a target follows the usual height rule; one without hovers at the level of
    // a waypoint.
    if (strategy && strategy->GetMoveTarget())
        return Drone::GetNewHeight();
    // Searched for until found and then kept, so the hover level does not change if the drone
    // drifts towards another node.
    if (!_spawnNode)
        if (IPathGraph* graph = Graph())
            _spawnNode = graph->GetNearestNode(Object().Position());
    // On a map without a graph the bobbing is added to the drone's own present height.
    const float base = _spawnNode ? _spawnNode->position.y : Object().Position().y;
    return base + DRIFTING_COEFF * std::sin(static_cast<float>(instantiationTime) + Time::Now());
}

void ExplosiveDrone::OnDestroyed()
{
    // Other copies stay silent, so the blast is reported once, and the flag bars a second one
    // after an earlier Explode.
    if (IsMine() && !isExloded)
        Explode();
}

bool ExplosiveDrone::CheckVictimAvailability(Vector3 point) const
{
    const Vector3 at = Object().Position();
    // The edge of the radius still counts. Triggers are skipped, so only solid colliders on the
    // mask give cover.
    return SquaredDistance(at, point) <= sqrRadius && !Physics::CastLine(at, point, vehCheckMask, TriggerRule::Skip);
}

void ExplosiveDrone::Explode()
{
    // Set before the early return, so that a drone without a consumable is also done after one
    // call.
    isExloded = true;
    if (!consumableInfo)
        return;
    // A victim may have several colliders in the sphere; the sets let each device and each vehicle
    // be handled once.
    std::set<const BaseTurret*> hitDevices;
    std::set<const VehicleController*> hitUnits;
    for (const Ref<Collider>& collider :
         Physics::FindInSphere(Object().Position(), consumableInfo->radius, BattleController::CommonVehicleMask())) {
        // The drone's own colliders lie in the sphere too.
        if (collider->Object().GetInParents<ExplosiveDrone>() == this)
            continue;
        const std::string& tag = collider->Object().Tag();
        if (tag == Landmine::TAG) {
            ExplodeLandMine(*collider);
        } else if (tag == "Turret") {
            const Ref<BaseTurret> device = collider->Object().GetInParents<BaseTurret>();
            // `second` is true only on the first insertion, so the first collider found stands for
            // the device, and its centre is the point tested for cover.
            if (device && hitDevices.insert(device.Get()).second)
                ExplodeTurret(*device, *collider);
        } else if (const Ref<VehicleController> unit = collider->Object().GetInParents<VehicleController>()) {
            if (hitUnits.insert(unit.Get()).second)
                ExplodePlayer(unit);
        }
    }
}

void ExplosiveDrone::ExplodeLandMine(Collider& collider)
{
    // Mines are set off without a test for cover, and with a delay of their own.
    if (const Ref<Landmine> mine = collider.Object().GetInParents<Landmine>())
        mine->ForceExplodeWithDelay();
}

void ExplosiveDrone::ExplodeTurret(BaseTurret& device, const Collider& collider)
{
    if (!CheckVictimAvailability(collider.WorldBounds().center))
        return;
    // A device whose owner has gone takes nothing: there is nobody whose parameters to scale the blast by.
    const Ref<VehicleController> deviceOwner = BattleController::FindVehicle(device.OwnerID());
    if (!deviceOwner)
        return;
    ShellHitDispatcher::AccumulateDamage(device.ID(), ownerId, PowerAgainst(deviceOwner), {0, 0, 0},
                                         ShellType::ExplosiveDrone);
}

void ExplosiveDrone::ExplodePlayer(const Ref<VehicleController>& unit)
{
    // One exposed point is enough: the unit is spared only if both are out of reach or behind
    // cover.
    if (!CheckVictimAvailability(unit->AimPoint()) && !CheckVictimAvailability(unit->CritAimPoint()))
        return;
    // An immune unit is still reported, with a damage of 0.
    const int damage = unit->IsImmuneToDamage() ? 0 : PowerAgainst(unit);
    // The hit reaction is only for a soldier who would survive: armour 100 against damage 100
    // leaves 0 and gives none, against 60 it leaves 40 and does. For other vehicles the conversion
    // gives null.
    if (unit->Armor() - damage > 0)
        if (const Ref<SoldierController> soldier = unit.As<SoldierController>())
            soldier->OnExplosionHitEvent(Object());
    ShellHitDispatcher::AccumulateDamage(unit->PlayerId(), ownerId, damage, unit->Object().Position(),
                                         ShellType::ExplosiveDrone);
}
