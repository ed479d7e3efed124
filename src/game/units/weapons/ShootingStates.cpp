/*
 * Works out on each update whether the trigger counts as pulled, and passes only the changes on to
 * the controller.
 */
#include "game/units/weapons/ShootingStates.h"

#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/ShootingController.h"

namespace Shooting {

void ShootState::FollowTrigger(bool isPulled)
{
    // `exchange` stores the new value and returns the old one, so a button held for ten updates
    // starts one burst.
    if (std::exchange(buttonPressed, isPulled) == isPulled)
        return;
    if (isPulled)
        slave.Shoot();
    else
        slave.StopFire();
}

void ManualShootState::Update()
{
    FollowTrigger(slave.FirePrimaryBtn());
    if (GameData::IsGame(Game::Lumbrook) && slave.PunchBtn())
        slave.Punch();
}

void AutomaticShootingState::Update()
{
    // While a target stays aimed at, letting go of the button does not end the burst.
    FollowTrigger(slave.CurrentCreature()->TargetAimed() || slave.FirePrimaryBtn());
}

} // namespace Shooting
