/*
 * Feeds the bars for the armour and the reload of the player's own unit. The armour is pulled from
 * the vehicle whenever an event reports a change of health or a respawn. The reload is pushed:
 * once the unit appears, this object hands itself to the turret controller, which then reports
 * through UpdateBar.
 */
#include "game/battle_ui/sights/SelfTankProgressBars.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/sights/ReloadIndicator.h"
#include "game/core/events/Dispatcher.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"

REGISTER_COMPONENT(SelfTankProgressBars);

void SelfTankProgressBars::Describe(Fields& field)
{
    field.Required("armorProgressBar", armorProgressBar);
    field.Required("weaponReloadProgressBar", weaponReloadProgressBar);
    field("ForceReloadProgressBar", forceReloadProgressBar);
    field("magazine", magazine);
    field("reloadIndicator", reloadIndicator);
}

void SelfTankProgressBars::OnWake()
{
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainVehicleAppeared));
    Dispatcher::Subscribe(EventId::TankHealthChanged, BIND(OnVehicleHealthChange));
    Dispatcher::Subscribe(EventId::TankRespawned, BIND(OnVehicleRespawned), 1);
}

void SelfTankProgressBars::UpdateBar(float progress, int rounds)
{
    // This bar and the magazine label are optional fields, unlike the main reload bar, so they are
    // tested before use.
    if (forceReloadProgressBar)
        forceReloadProgressBar->SetPercentage(progress);
    weaponReloadProgressBar->SetPercentage(progress);
    if (magazine)
        magazine->SetText(std::to_string(rounds));
}

void SelfTankProgressBars::Refresh()
{
    // A maximum of 0 would divide by zero, so the bar then keeps its last value. The casts keep
    // the fraction: 150 of 200 gives 0.75.
    if (const Ref<VehicleController> me = BattleController::MyVehicle(); me && me->MaxArmor() > 0)
        armorProgressBar->SetPercentage(static_cast<float>(me->Armor()) / static_cast<float>(me->MaxArmor()));
}

void SelfTankProgressBars::OnMainVehicleAppeared()
{
    // The vehicle must already be set when this event arrives, because its data is read below
    // without a test.
    const Ref<VehicleController> me = BattleController::MyVehicle();
    Refresh();
    // A new unit starts with a full reload bar and a full magazine, shown before the weapon makes
    // its first report.
    UpdateBar(1, me->data->magazine);
    if (me->turretController)
        me->turretController->SetProgressBar(this);
}

void SelfTankProgressBars::OnVehicleHealthChange(const EventInfo_II& health)
{
    if (health.int1 == BattleController::MyPlayerId())
        Refresh();
}

void SelfTankProgressBars::OnVehicleRespawned(const EventInfo_I& unit)
{
    if (unit.int1 == BattleController::MyPlayerId())
        Refresh();
}
