/*
 * Ties one number to the touch controls: while connected, the value it has at each input poll is
 * written to the axis, so a change takes effect with the next poll. Without a battle camera no
 * unit is offered help.
 */
#include "game/units/weapons/AutoAiming.h"

#include "engine/input/InputFrame.h"
#include "engine/input/TouchController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/Input.h"
#include "game/units/core/VehicleController.h"

bool AutoAiming::IsOfferedTo(const VehicleController& unit)
{
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    return unit.IsMain() && camera && !camera->IsMouseControlled();
}

void AutoAiming::ConnectAxis()
{
    InputFrame::Polled() += BIND(WriteAxis);
}

void AutoAiming::DisconnectAxis()
{
    InputFrame::Polled() -= BIND(WriteAxis);
}

void AutoAiming::WriteAxis()
{
    Input::TouchController().SetAxis(AUTO_AIMING_AXIS, autoAimingAxisValue);
}
