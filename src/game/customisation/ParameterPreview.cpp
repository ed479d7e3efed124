/*
 * Fills eight bars of the main menu, each from the group's maximum, the unit's current value and
 * the value it would have after the purchase. The bars belong to the menu controller and the
 * maxima to the hangar controller, so both instances must exist before the call.
 */
#include "game/customisation/ParameterPreview.h"

#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/shop/Shop.h"

void ShowParameterPreview(const UnitParameters& now, const UnitParameters& preview)
{
    using enum UnitParameter;
    // The reload time is the one parameter that passes true as the last argument.
    const auto fill = [&](const Ref<DeltaProgressBar>& bar, UnitParameter parameter, const auto& maxima) {
        HangarController::FillParameterDelta(bar, maxima.at(Shop::CurrentVehicleGroup()), now.At(parameter),
                                             preview.At(parameter), parameter == ReloadTime);
    };

    const MenuController& menu = *MenuController::Instance();
    const HangarController& hangar = *HangarController::Instance();
    fill(menu.armorBar, Armor, hangar.ArmorMax());
    fill(menu.attackBar, Damage, hangar.DamageMax());
    fill(menu.rocketAttackBar, RocketDamage, hangar.RocketDamageMax());
    fill(menu.speedBar, Speed, hangar.SpeedMax());
    fill(menu.rofBar, RoF, hangar.ROFMax());
    fill(menu.ircmRofBar, IRCMRoF, hangar.IRCMROFMax());
    fill(menu.reloadSpeedBar, ReloadTime, hangar.ReloadMax());
    fill(menu.magazineBar, Magazine, hangar.MagazineMax());
}
