/*
 * Remembers the pose that the root and the crane have at the start, and puts both back when the
 * unit in view leaves the battle. Zooming hides or shows that unit around the base class's change
 * of state. The obstacle check turns a sphere cast into `camLocalPos`, the place on the crane that
 * the base class eases the main camera towards.
 */
#include "game/battle_ui/cameras/BattleCameraHLV.h"

#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

void BattleCameraHLV::OnStart()
{
    BattleCamera::OnStart();
    startPosition = Object().Position();
    startRotation = Object().Rotation();
    camTransform->SetLocalPose({}, NO_ROTATION);
    craneStartPosition = crane->LocalPosition();
    craneStartRotation = crane->Rotation();
}

void BattleCameraHLV::ReturnToStart()
{
    Object().SetPose(startPosition, startRotation);
    camTransform->SetLocalPose({}, NO_ROTATION);
    crane->SetLocalPosition(craneStartPosition);
    crane->SetRotation(craneStartRotation);
    ResetFOV();
}

void BattleCameraHLV::ZoomIn()
{
    if (IsZoomed())
        return;
    SetVehicleInvisible();
    EnterZoom();
}

void BattleCameraHLV::ZoomOut()
{
    SetVehicleVisible();
    LeaveZoom();
}

void BattleCameraHLV::SetCamDefaultPosition(float x, float y, float z)
{
    defaultCameraLocalPos = {x, y, z};
    camTransform->SetLocalPosition(defaultCameraLocalPos);
}

void BattleCameraHLV::OnVehicleLeft(const EventInfo_I& player)
{
    if (!vehicleInView || vehicleInView->PlayerId() != player.int1)
        return;
    ReturnToStart();
    SetState(startState.get());
}

void BattleCameraHLV::CheckObstacles()
{
    const Vector3 source = Object().Position();
    const Vector3 direction = Normalized(camTransform->Position() - source);
    // The cast is as long as the default offset. A hit changes z alone, so x and y keep their
    // earlier values until a free cast restores the whole default.
    if (const std::optional<float> distance =
            FindObstacle(source, sphereCastRadius, direction, Length(defaultCameraLocalPos)))
        camLocalPos.z = crane->PointToLocal(source + direction * *distance).z;
    else
        camLocalPos = defaultCameraLocalPos;
}
