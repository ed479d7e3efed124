/*
 * Frames a soldier from over his shoulder: it decides when he may zoom, resets the field of view
 * around changes of unit and the battle's end, and finds room for the camera among walls. The
 * obstacle check casts a sphere towards `pointWithoutObstacles` and leaves its answer in
 * `camLocalPos`, which the base class eases the main camera towards.
 */
#include "game/battle_ui/cameras/BattleCameraLBK.h"

#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/soldier/SoldierController.h"

namespace {

constexpr float CAST_RADIUS_SHARE = 0.75f;
/// A wall that presses the camera nearer to the soldier's middle than this sends it over his head.
constexpr float LEAST_SIDE_DISTANCE = 0.35f;
constexpr Vector2 OVER_THE_HEAD{-0.65f, 0.3f};

} // namespace

void BattleCameraLBK::ZoomIn()
{
    if (IsZoomed() || !myVehicle)
        return;
    const Ref<SoldierController> soldier = myVehicle->Object().Get<SoldierController>();
    // A unit without a soldier can still zoom if it is aiming; sprinting counts for soldiers
    // alone.
    if (myVehicle->IsAiming() || (soldier && soldier->isSprint))
        EnterZoom();
}

void BattleCameraLBK::ZoomOut()
{
    LeaveZoom();
    camTransform->SetLocalRotation(NO_ROTATION);
}

void BattleCameraLBK::ReloadZoomOut()
{
    if (IsZoomed())
        ZoomOut();
}

void BattleCameraLBK::ReturnToStart()
{
    ResetFOV();
    crane->SetLocalPose({}, NO_ROTATION);
    camTransform->SetLocalPose({}, NO_ROTATION);
    MoveToStartPlace();
}

void BattleCameraLBK::SetCamDefaultPosition(float /*x*/, float /*y*/, float /*z*/)
{
    // The arguments are ignored. What moves is the point that the obstacle check casts towards,
    // not the camera itself.
    pointWithoutObstacles->SetLocalPosition(defaultCameraLocalPos);
}

void BattleCameraLBK::SwitchToMyVehicle()
{
    if (myVehicle)
        ResetFOV();
    BattleCamera::SwitchToMyVehicle();
}

void BattleCameraLBK::OnVehicleLeft(const EventInfo_I& player)
{
    if (vehicleInView && myVehicle && player.int1 == myVehicle->PlayerId()) {
        ReturnToStart();
        SetState(startState.get());
    } else if (currentState == killerShowState.get()) {
        // While somebody else is shown, a leaving player goes through the same handling as a
        // killed one, so that the view can move on.
        OnVehicleKilled(EventInfo_II(player.int1, BattleController::MyPlayerId()));
    }
}

void BattleCameraLBK::OnBattleEnd()
{
    ResetFOV();
    BattleCamera::OnBattleEnd();
}

void BattleCameraLBK::CheckObstacles()
{
    const SceneObject& root = Object();
    // With a radius of 0.16 the cast starts 0.08 to the right of the root and 0.16 ahead of it,
    // raised by the crane's height, and the sphere itself has a radius of 0.12.
    const Vector3 source = root.Position() + root.Right() * (sphereCastRadius / 2) + root.Forward() * sphereCastRadius +
                           Axis::UP * crane->LocalPosition().y;
    const Vector3 direction = Normalized(pointWithoutObstacles->Position() - source);
    const float length = Length(crane->LocalPosition() + pointWithoutObstacles->LocalPosition()) + sphereCastRadius;

    const std::optional<float> distance = FindObstacle(source, sphereCastRadius * CAST_RADIUS_SHARE, direction, length);
    if (!distance) {
        camLocalPos = defaultCameraLocalPos;
        return;
    }
    const Vector3 point = source + direction * *distance;
    camLocalPos = crane->PointToLocal(point);
    // The side distance is measured in the root's space. A hit at x = 0.2 is below 0.35, so the
    // camera goes to x = -0.65 and y = 0.3 and keeps the hit's z; at x = 0.5 the hit point is
    // taken as it is.
    if (root.PointToLocal(point).x < LEAST_SIDE_DISTANCE)
        camLocalPos = Vector3(OVER_THE_HEAD, camLocalPos.z);
}
