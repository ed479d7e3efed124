// How a turret turns: by the player's axis, back to the centre, and towards a target.

#include "engine/device/Preferences.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/InputMath.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/turret/AimingStates.h"
#include "game/units/weapons/turret/TurretController.h"

#include <algorithm>
#include <cmath>

// Turning is announced for the turret of any unit that gets here, but only the main unit's turret
// is moved. A unit without a turret skips both.
void TurretController::TurretRotation()
{
    if (!turret)
        return;

    const float yaw = turret->LocalEulerAngles().y;
    // Comes before the turning below, so it compares the yaw with the one that the previous call
    // saw.
    AnnounceTurning(yaw);

    const float axis = TurretAxisControl();
    const bool isSteered = !HelpTools::Approximately(axis, 0.f);
    // Centring ends when the player steers or the turret has arrived. It must be cleared before
    // `Turn`, which snaps to the centre while the flag is set.
    if (isSteered || HelpTools::Approximately(yaw, 0.f))
        turretCentering = false;
    if (!vehicle->IsMain())
        return;

    // The signed short way round: a yaw of 350 gives 10, a yaw of 10 gives -10.
    const float toCentre = DeltaAngle(yaw, 0);
    if (isSteered)
        Turn(axis, toCentre);
    else if (turretCentering)
        Turn(std::clamp(toCentre, -1.f, 1.f), toCentre);
}

void TurretController::AnnounceTurning(float yaw)
{
    // Sends an event only when the state changes. After a rest at 0, yaws of 5, 9 and 9 send a
    // start at 5, nothing at the first 9 and a stop at the second.
    const bool isIdle = HelpTools::Approximately(std::exchange(lastTurretLocalRotationY, yaw), yaw);
    if (std::exchange(isTurretIdleFrameBefore, isIdle) != isIdle)
        Dispatcher::Send(isIdle ? EventId::StopTurretRotation : EventId::StartTurretRotation,
                         EventInfo_I(vehicle->PlayerId()));
}

void TurretController::Turn(float input, float toCentre)
{
    // The clamp below comes after the sensitivity, so no setting can turn the turret by more than
    // a full step.
    if (BattleSettings::Instance())
        input = HelpTools::ApplySensitivity(input, BattleSettings::TurretRotationSensitivity());

    // Scaled by the frame's time: a speed of 40 with a qualifier of 1 and a frame of 0.02 s makes
    // a step of 0.8 degrees.
    const float fullStep = vehicle->Speed() * TurretRotationSpeedQualifier() * Time::Delta();
    const float step = std::clamp(input, -1.f, 1.f) * fullStep;
    // A step longer than the angle left would swing past the centre and back again, so it snaps
    // instead: 0.5 degrees away, an input of 0.5 and a full step of 2.4 make 1.2.
    if (turretCentering && std::abs(step) > std::abs(toCentre))
        ResetLocalAngles();
    else
        turret->SetLocalRotation(turret->LocalRotation() * Euler(0, step, 0));
}

float TurretController::TurretAxisControl() const
{
    return vehicle->TurretAxisControl();
}

float TurretController::TurretRotationSpeedQualifier() const
{
    // There may be no battle camera; the vehicle's own qualifier then applies, as it does without
    // zoom.
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    return camera && camera->IsZoomed() ? TurretRotationZoomSpeedQualifier() : vehicle->turretRotationSpeedQualifier;
}

float TurretController::TurretRotationZoomSpeedQualifier() const
{
    constexpr float WITHOUT_TARGET = 0.5f;
    constexpr float SLOWEST = 0.2f;
    // Zoomed in with no target, the turret turns at half its usual qualifier: 0.8 becomes 0.4.
    if (!TargetAimed())
        return WITHOUT_TARGET * vehicle->turretRotationSpeedQualifier;

    const float share =
        BattleCamera::Instance()->ZoomedCamFOV() / SquaredDistance(vehicle->Object().Position(), TargetPoint());
    return std::clamp(share, SLOWEST, 1.f) * vehicle->turretRotationSpeedQualifier;
}

void TurretController::ResetLocalRotation()
{
    ResetLocalAngles();
    // The remembered yaw goes to 0 too, or the next `AnnounceTurning` would take the jump for a
    // turn.
    lastTurretLocalRotationY = 0;
}

bool TurretController::TargetAimed() const
{
    return static_cast<bool>(vehicle->Target());
}

Vector3 TurretController::TargetPoint() const
{
    return vehicle->Object().Position();
}

void TurretController::SetUpAiming()
{
    aiming.defaultAutoAimingState = std::make_shared<AimingStates::DefaultAutoAimingState>(*this);
    aiming.fullAutoAimingState = std::make_shared<AimingStates::FullAutoAimingState>(*this);
    aiming.withoutAutoAimingState = std::make_shared<AimingStates::WithoutAutoAimingState>(*this);
    // A player who has never chosen has auto-aiming on.
    isAutoAimingOn = Preferences::GetInt("AutoAiming", 1) == 1;
    // Other units have the three states made, but get no axis and no starting state here.
    if (!vehicle->IsMain())
        return;

    const bool isOffered = AutoAiming::IsOfferedTo(*vehicle);
    if (isOffered)
        aiming.ConnectAxis();
    // Both are set alike, since `ResetAimingState` goes back to the starting state when a lock
    // ends.
    aiming.onStartAimingState = aiming.currentAimingState =
        isOffered && isAutoAimingOn ? aiming.defaultAutoAimingState : aiming.withoutAutoAimingState;
}

void TurretController::SetAutoAimingTarget(Ref<VehicleController> unit)
{
    if (!isAutoAimingOn)
        return;

    autoAimingTarget = std::move(unit);
    SetAutoAimingState(aiming.fullAutoAimingState);
}

void TurretController::DefaultAutoAim()
{
    SteerTowards(vehicle->TargetPoint());
}

void TurretController::FullAutoAim()
{
    // Checked on each call: once the target is gone or no longer visible, the lock gives way to
    // the starting state.
    if (autoAimingTarget && BattleController::visibleEnemies.Contains(autoAimingTarget->PlayerId()))
        SteerTowards(autoAimingTarget->Object().Position());
    else
        ResetAimingState();
}

void TurretController::SteerTowards(Vector3 point)
{
    constexpr float AUTO_AIMING_SPEED_QUAL = 3;
    // Only sets an axis value and turns nothing itself. The dot product is the sine of the angle
    // to the side for a level target: 0 straight ahead, about 0.17 at 10 degrees to the right,
    // which makes 0.52, and negative to the left.
    aiming.autoAimingAxisValue = Dot(Normalized(point - turret->Position()), turret->Right()) * AUTO_AIMING_SPEED_QUAL;
}
