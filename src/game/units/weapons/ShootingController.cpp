/*
 * Joins a unit's fire controls to its gun. Each update runs the current state, which reads the
 * buttons through this class and calls back `Shoot`, `StopFire` or `Punch`. The first two pass the
 * order to the turret controller and then announce the burst, to the other clients and locally.
 * The unit itself is looked up in `OnWake`, so no state may run before that.
 */
#include "game/units/weapons/ShootingController.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"

REGISTER_COMPONENT(ShootingController);

// The states get a reference to this controller while `currentCreature` is still null, so they may
// only use it once they update.
ShootingController::ShootingController()
    : shootingStateMachine({{ShootingStates::noShoot, std::make_shared<Shooting::NoShootState>(*this)},
                            {ShootingStates::manual, std::make_shared<Shooting::ManualShootState>(*this)},
                            {ShootingStates::automatic, std::make_shared<Shooting::AutomaticShootingState>(*this)}})
{
}

void ShootingController::OnWake()
{
    currentCreature = Object().Get<VehicleController>();
    Dispatcher::Subscribe(EventId::TankKilled, BIND(DeathHandler));
}

bool ShootingController::FirePrimaryBtn() const
{
    return currentCreature->FirePrimaryBtn();
}

bool ShootingController::FirePrimaryBtnDown() const
{
    return currentCreature->FirePrimaryBtnDown();
}

bool ShootingController::DoubleTap() const
{
    return currentCreature->DoubleTap();
}

bool ShootingController::PunchBtn() const
{
    return currentCreature->PunchBtn();
}

void ShootingController::Shoot()
{
    // The button getters do not ask who owns the unit, so this check is what keeps other clients
    // from starting its burst.
    if (!currentCreature->IsMine())
        return;
    currentCreature->turretController->FireStart();
    Announce(EventId::StartBurstFire, EventId::SelfStartBurstFire);
}

void ShootingController::StopFire()
{
    if (!currentCreature->IsMine())
        return;
    currentCreature->turretController->FireStop();
    Announce(EventId::StopBurstFire, EventId::SelfStopBurstFire);
}

void ShootingController::Punch()
{
    if (currentCreature->IsMine())
        Dispatcher::Send(EventId::OnPunchActivated, EventInfo_I(currentCreature->PlayerId()));
}

void ShootingController::Announce(EventId toOthers, EventId locally) const
{
    // Both events carry the same pair, the player's id and the number of the primary shell's type;
    // only the event's id tells a local burst from a remote one.
    const EventInfo_II burst(currentCreature->PlayerId(), EnumNumber(currentCreature->PrimaryShellInfo().type));
    Dispatcher::Send(toOthers, burst, EventTargetType::ToOthers);
    Dispatcher::Send(locally, burst);
}

void ShootingController::DeathHandler(const EventInfo_II& kill)
{
    // Kills of other units arrive here too, hence the comparison. A held button would otherwise
    // keep the dead unit's burst going.
    if (kill.int1 == currentCreature->PlayerId())
        StopFire();
}
