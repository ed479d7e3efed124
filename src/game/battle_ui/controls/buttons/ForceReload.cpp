/*
 * Brings the key and the on-screen button together in `OnClick`, which asks the turret of the
 * player's vehicle to reload. The wrapper is shown once the main tank has appeared.
 */
#include "game/battle_ui/controls/buttons/ForceReload.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/controls/HintManager.h"
#include "game/battle_ui/controls/Input.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"

REGISTER_COMPONENT(ForceReload);

void ForceReload::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("hintManager", hintManager);
    field.Method(BIND(OnClick));
}

void ForceReload::OnWake()
{
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    // The hint is set up only on platforms that are not meant to show joysticks.
    if (!BattleGUI::IsTargetPlatformForShowingJoysticks())
        hintManager->Initialize();
}

void ForceReload::OnUpdate()
{
    if (Input::GetButtonDown("ForceReload"))
        OnClick();
}

void ForceReload::OnClick()
{
    // Before the vehicle or its turret exists, a click does nothing.
    if (const Ref<VehicleController> me = BattleController::MyVehicle(); me && me->turretController)
        me->turretController->ForceReload();
}
