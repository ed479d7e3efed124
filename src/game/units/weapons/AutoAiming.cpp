#include "game/units/weapons/AutoAiming.h"

#include "engine/device/Device.h"
#include "engine/input/InputFrame.h"
#include "engine/input/PlayerControls.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/Input.h"
#include "game/units/core/VehicleController.h"

bool AutoAiming::IsOfferedTo(const VehicleController& unit)
{
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    return unit.IsMain() && camera && Device::IsHandheld();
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
    PlayerControls::Get().OnScreenController().SetAxis(AUTO_AIMING_AXIS, autoAimingAxisValue);
}
