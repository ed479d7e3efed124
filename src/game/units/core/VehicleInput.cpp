// The player's controls as a unit reads them.

#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/controls/JoystickManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"
#include "game/units/weapons/ShootingController.h"

// An open window holds the turret still by reading as zero. The other readers here do not look at
// windows.
float VehicleController::TurretAxisControl() const
{
    return BattleGUI::IsWindowOnScreen() ? 0 : Input::GetAxis("Turret Rotation");
}

float VehicleController::XAxisControl() const
{
    // A dead or immobilised unit reads zero here, while the other axes pass the raw input on.
    return IsAlive() && isCanMove ? Input::GetAxis("Turn Left/Right") : 0;
}

float VehicleController::YAxisControl() const
{
    return Input::GetAxis("Strafe Up/Down");
}

float VehicleController::XAxisAltControl() const
{
    return Input::GetAxis("Strafe Left/Right");
}

float VehicleController::YAxisAltControl() const
{
    return Input::GetAxis("Turn Up/Down");
}

bool VehicleController::FirePrimaryBtn() const
{
    return Input::GetButton("Fire Primary");
}

bool VehicleController::FirePrimaryBtnDown() const
{
    return Input::GetButtonDown("Fire Primary");
}

bool VehicleController::DoubleTap() const
{
    return Input::GetButton("Double Tap");
}

bool VehicleController::PunchBtn() const
{
    return Input::GetButton("Punch");
}

// Each index is checked by itself: with one joystick in the manager only leftJoystick is set and
// rightJoystick keeps its value. Without a manager both stay as they were.
void VehicleController::GetInputs()
{
    const Ref<JoystickManager> manager = JoystickManager::Instance();
    if (!manager)
        return;

    if (HasIndex(manager->Items(), 0))
        leftJoystick = manager->Items()[0];
    if (HasIndex(manager->Items(), 1))
        rightJoystick = manager->Items()[1];
}

void VehicleController::SetShootingMode()
{
    // Until the unit has a shooting controller the call has no effect.
    if (shootingController)
        shootingController->ShootingStateMachine().SetState(ShootingStates::manual);
}

void VehicleController::SteerTurret()
{
    // Double Tap centres the turret only while the profile does not use it for firing, so that one
    // tap never does both. The request comes before TurretRotation, which can then act on it in
    // the same call.
    if (Input::GetButtonDown("Center Turret") ||
        (!ProfileInfo::Instance()->isFireOnDoubleTap && Input::GetButtonDown("Double Tap")))
        turretController->SetTurretCentering(true);
    turretController->TurretRotation();
}

// Announces that the unit no longer aims at its target. The target itself is not cleared here, and
// without one nothing is hidden or sent.
void VehicleController::ResetGunsight()
{
    if (!target)
        return;

    // The gunsight belongs to the player's screen, so a bot that loses its target must not hide
    // it.
    if (!isBot)
        BattleGUI::HideGunSight();
    Dispatcher::Send(EventId::TargetAimed, EventInfo_IIB(PlayerId(), target->PlayerId(), false));
}

void VehicleController::OnTankKilledForMain(const EventInfo_II& kill)
{
    // Only a kill whose first number is this unit's id counts; others leave the aim alone.
    if (kill.int1 == PlayerId())
        ResetGunsight();
}

void VehicleController::OnBattleSettingsSubmited()
{
    // Scales the player's sound setting for the turret: a setting of 0.8 gives 0.44.
    constexpr float GUN_VOLUME = 0.55f;
    if (IsMain() && turretController)
        turretController->SetAudioVolume(Settings::SoundVolume() * GUN_VOLUME);
}
