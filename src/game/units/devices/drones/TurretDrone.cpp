/*
 * Ties a gun to its drone: it gets its shell type on waking, shares the drone's effects and turns
 * with the flight while idle. Without a weapon it behaves as a plain drone.
 */
#include "game/units/devices/drones/TurretDrone.h"

#include "engine/content/Fields.h"
#include "game/units/devices/Turret.h"
#include "game/units/devices/TurretTower.h"

REGISTER_COMPONENT(TurretDrone);

void TurretDrone::Describe(Fields& field)
{
    Drone::Describe(field);
    field("weapon", weapon);
}

void TurretDrone::OnWake()
{
    Drone::OnWake();
    if (weapon)
        weapon->SetShellType(ShellType::TurretDrone);
}

void TurretDrone::ApplyParameter(const VehicleEffect& effect)
{
    Drone::ApplyParameter(effect);
    if (weapon)
        Turret::ApplyTowerParameter(*weapon, effect);
}

void TurretDrone::OnUpdate()
{
    Drone::OnUpdate();
    // Once the gun has a target, this no longer turns it.
    if (weapon && IsAppeared() && !weapon->Target())
        RotateModelToVelocity(weapon->Object());
}
