#include "game/units/weapons/ShootingController.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"

REGISTER_COMPONENT(ShootingController);

void ShootingController::OnWake()
{
    currentCreature = Object().Get<VehicleController>();
    Dispatcher::Subscribe(EventId::TankKilled, BIND(DeathHandler));
}

void ShootingController::OnUpdate()
{
    if (state == ShootingStates::noShoot)
        return;

    const bool isPulled =
        currentCreature->FirePrimaryBtn() || (state == ShootingStates::automatic && currentCreature->TargetAimed());
    if (std::exchange(buttonPressed, isPulled) == isPulled)
        return;
    if (isPulled)
        Shoot();
    else
        StopFire();
}

void ShootingController::Shoot()
{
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

void ShootingController::Announce(EventId toOthers, EventId locally) const
{
    const EventInfo_II burst(currentCreature->PlayerId(), EnumNumber(currentCreature->PrimaryShellInfo().type));
    Dispatcher::Send(toOthers, burst, EventTargetType::ToOthers);
    Dispatcher::Send(locally, burst);
}

void ShootingController::DeathHandler(const EventInfo_II& kill)
{
    if (kill.int1 == currentCreature->PlayerId())
        StopFire();
}
