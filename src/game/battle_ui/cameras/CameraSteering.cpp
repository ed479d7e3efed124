/*
 * Turns the steering axes into this frame's turn. The axes are multiplied by the device's
 * qualifier, the caller's factor, the player's sensitivity and the aiming help. The sensitivity
 * arrives with the settings event, and the soldier and the aiming help with the event of the
 * player's unit appearing, so both events shape what a turn yields.
 */
#include "game/battle_ui/cameras/CameraSteering.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/CursorManager.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/IShootable.h"

namespace {

constexpr float STICKY_AIM_FACTOR = 0.35f;
constexpr float NEAR_PLANE = 0.02f;
constexpr float LEAST_SENSITIVITY = 0.1f;
constexpr float SENSITIVITY_RANGE = 3;

} // namespace

float CameraSteering::LimitPitch(float pitch)
{
    // The angle is made signed before it is clamped, as 350 means 10 below zero. So 350 stays 350,
    // while 300 becomes -60, then -40, and comes out as 320.
    return Repeat(std::clamp(DeltaAngle(0, pitch), -VERT_MAX_ANGLE, VERT_MAX_ANGLE), 360);
}

CameraSteering::CameraSteering(BattleCamera& camera, float sensForStickyAim)
    : camera(camera), sensForStickyAim(sensForStickyAim)
{
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, BIND(OnBattleSettingsApplied));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
}

void CameraSteering::OnMainTankAppeared()
{
    // The player's unit must exist when this event arrives. If it has no soldier, the aiming help
    // is skipped.
    mySoldierController = BattleController::MyVehicle()->Object().Get<SoldierController>();
    camera.Cam()->nearPlane = NEAR_PLANE;
    stickyAimEnabled = Device::IsHandheld() && Preferences::GetInt("StickyAim", 1) == 1;
}

void CameraSteering::OnBattleSettingsApplied()
{
    // A setting of 0 still gives 0.1, so the camera can be turned; 0.5 gives 1.6.
    sensitivity = BattleSettings::TurretRotationSensitivity() * SENSITIVITY_RANGE + LEAST_SENSITIVITY;
}

std::optional<Vector2> CameraSteering::Turn(float factor)
{
    if (!JoystickController::CanAct() || CursorManager::UnlockButtonIsDown())
        return std::nullopt;

    if (stickyAimEnabled && mySoldierController) {
        // The turn slows to 0.35 of its speed while the soldier has aimed and his weapon is not
        // reloading.
        const bool sticks = mySoldierController->HasAimed() && !mySoldierController->turretController->ReloadingState();
        sensForStickyAim = sticks ? STICKY_AIM_FACTOR : 1;
    }
    const Vector2 axes = canRotate ? Vector2(camera.CameraXAxis(), camera.CameraYAxis()) : Vector2();
    return axes * (camera.CurrentInputController().SensitivityQualifier() * factor * sensitivity * sensForStickyAim);
}
