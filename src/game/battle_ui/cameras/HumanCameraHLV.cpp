/*
 * Turns the camera by splitting the player's input: yaw goes to the root and pitch to the crane.
 * In zoom it also places the root on the unit's camera end point and draws the camera in towards
 * the crane. The steering and spectator helpers are made at launch, and the late update, the
 * turning and the unit switch rely on them.
 */
#include "game/battle_ui/cameras/HumanCameraHLV.h"

#include "engine/content/Fields.h"
#include "game/battle_ui/cameras/CameraSpectator.h"
#include "game/battle_ui/cameras/CameraSteering.h"
#include "game/battle_ui/cameras/GroundCameraHLV.h"
#include "game/battle_ui/cameras/HumanCamera.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(HumanCameraHLV);

namespace {

constexpr float INTERFACE_START_YAW = 150;
/// A zoomed camera whose squared distance from the crane is less has arrived.
constexpr float ZOOM_ARRIVAL = 0.05f;

} // namespace

void HumanCameraHLV::LaunchAwakeSequence(const HumanCamera& holder)
{
    camUITransform = holder.camUITransform;
    if (camUITransform)
        camUITransform->SetLocalEulerAngles({0, INTERFACE_START_YAW, 0});
    GroundCameraHLV::LaunchAwakeSequence(holder);

    steering = std::make_unique<CameraSteering>(*this, holder.sensForStickyAim);
    spectator = std::make_unique<CameraSpectator>(*this);
    // Subscribed last, when the base class and both helpers are ready.
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(SkipSmoothing));
}

void HumanCameraHLV::OnLateUpdate()
{
    GroundCameraHLV::OnLateUpdate();
    spectator->WatchForTap();
}

void HumanCameraHLV::OnVehicleSwitch()
{
    // The spectator can refuse the unit; then the camera neither moves behind it nor announces it.
    if (!spectator->KeepsUnitInView())
        return;
    StandBehindUnit();
    spectator->AnnounceUnitInView();
}

void HumanCameraHLV::TouchSpecificZoomMotion()
{
    if (!vehicleInView)
        return;
    Object().SetPosition(vehicleInView->CameraEndPoint()->Position());
    // The offset is compared squared: 0.3 gives 0.09 and is damped further, 0.2 gives 0.04 and
    // stays as it is.
    if (const Vector3 offset = camTransform->LocalPosition(); SquaredLength(offset) > ZOOM_ARRIVAL)
        camTransform->SetLocalPosition(
            SmoothDamp(offset, Vector3(), zoomVelocity, cameraZoomInOutSmoothTime, Time::Delta()));
    RotateCamera(zoomSensitivityQualifier);
    SetFOV();
}

void HumanCameraHLV::RotateCamera(float factor)
{
    // No value means no turn, and the present angles are left untouched.
    const std::optional<Vector2> turn = steering->Turn(factor);
    if (!turn)
        return;
    Object().SetEulerAngles({0, Object().EulerAngles().y + turn->x, 0});
    const Vector3 tilt = crane->LocalEulerAngles();
    // The vertical turn is subtracted before the limit: a tilt of 10 and a turn of 3 ask for a
    // pitch of 7. Roll is set to 0.
    crane->SetLocalEulerAngles({CameraSteering::LimitPitch(tilt.x - turn->y), tilt.y, 0});
    if (camUITransform)
        camUITransform->SetLocalEulerAngles({0, tilt.y, 0});
}
