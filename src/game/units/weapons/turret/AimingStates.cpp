/*
 * Passes the two steering states on to the matching methods of the turret controller, which does
 * the aiming.
 */
#include "game/units/weapons/turret/AimingStates.h"

#include "game/units/weapons/turret/TurretController.h"

namespace AimingStates {

void FullAutoAimingState::AutoAim()
{
    turretController.FullAutoAim();
}

void DefaultAutoAimingState::AutoAim()
{
    turretController.DefaultAutoAim();
}

} // namespace AimingStates
