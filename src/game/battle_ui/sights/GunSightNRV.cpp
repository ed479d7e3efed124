/*
 * Colours one sprite by whether a guided missile can be launched now. The launch event decides
 * between the active and the inactive colour, and the player's own missile launch puts the
 * inactive one back without waiting for the next such event.
 */
#include "game/battle_ui/sights/GunSightNRV.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"
#include "game/units/weapons/ShellType.h"

REGISTER_COMPONENT(GunSightNRV);

void GunSightNRV::Describe(Fields& field)
{
    field.Required("sprMissileAimed", sprMissileAimed);
    field("missileAimedActiveColor", missileAimedActiveColor);
    field("missileAimedInactiveColor", missileAimedInactiveColor);
}

void GunSightNRV::OnWake()
{
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, BIND(OnSecondaryWeaponUsed));
    Dispatcher::Subscribe(EventId::SACLOSLaunchRequired, BIND(OnSACLOSLaunchRequired));
    sprMissileAimed->SetColor(missileAimedInactiveColor);
}

void GunSightNRV::OnSACLOSLaunchRequired(const EventInfo_B& required)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // The order matters: the vehicle and its turret controller may be null, so each is tested
    // before it is used. With either missing, the mark stays inactive.
    const bool canLaunch = required.bool1 && me && me->turretController && me->turretController->IsReady();
    sprMissileAimed->SetColor(canLaunch ? missileAimedActiveColor : missileAimedInactiveColor);
}

void GunSightNRV::OnSecondaryWeaponUsed(const EventInfo_II& use)
{
    // The event names a player and a shell type. Both must match, so other players' shots and the
    // player's other weapons leave the colour alone.
    if (use.int1 == BattleController::MyPlayerId() && use.int2 == EnumNumber(ShellType::Missile_SACLOS))
        sprMissileAimed->SetColor(missileAimedInactiveColor);
}
