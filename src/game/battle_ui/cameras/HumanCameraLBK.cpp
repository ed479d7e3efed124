/*
 * Turns the camera's root with the player's input and, after each turn, picks the crane's strategy
 * from the zoom and fire states. Events keep the fire state current, and the end of a zoom
 * switches the strategy directly. Strategy changes go through ToggleCameraStrategy, which starts a
 * move just when the strategy differs. In zoom, a sideways cast keeps the crane out of obstacles.
 */
#include "game/battle_ui/cameras/HumanCameraLBK.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle_ui/cameras/CameraSpectator.h"
#include "game/battle_ui/cameras/CameraSteering.h"
#include "game/battle_ui/cameras/GroundCameraLBK.h"
#include "game/battle_ui/cameras/HumanCamera.h"
#include "game/battle_ui/cameras/HumanCameraMovementSettingsSO.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(HumanCameraLBK);

void HumanCameraLBK::LaunchAwakeSequence(const HumanCamera& holder)
{
    // May be null; ZoomChanged checks for it.
    cameraCollider = holder.cameraCollider;
    movementSettings = Resources::Load<HumanCameraMovementSettingsSO>(
        "Lumbrook/ScriptableObjects/CameraSettings/HumanCameraMovementSettingsSO");
    GroundCameraLBK::LaunchAwakeSequence(holder);

    // Both helpers are made before the subscriptions, so no handler runs ahead of them.
    steering = std::make_unique<CameraSteering>(*this, holder.sensForStickyAim);
    spectator = std::make_unique<CameraSpectator>(*this);
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(FaceAsMyVehicle));
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(MyTankRespawned));
    Dispatcher::Subscribe(EventId::SelfStartBurstFire, BIND(FireStarted));
    Dispatcher::Subscribe(EventId::SelfStopBurstFire, BIND(FireStopped));
    Dispatcher::Subscribe(EventId::ZoomStateChanged, BIND(ZoomChanged));
}

void HumanCameraLBK::OnLateUpdate()
{
    GroundCameraLBK::OnLateUpdate();
    spectator->WatchForTap();
}

void HumanCameraLBK::OnDestroy()
{
    GroundCameraLBK::OnDestroy();
    // The strategies write to the camera's field of view, so the default is put back. The camera
    // itself may already be gone.
    if (cam)
        cam->fieldOfView = defaultCamFOV;
}

void HumanCameraLBK::FaceAsMyVehicle()
{
    // Takes over just the yaw; pitch and roll return to 0.
    if (myVehicle)
        Object().SetLocalEulerAngles({0, myVehicle->Object().LocalEulerAngles().y, 0});
}

void HumanCameraLBK::MyTankRespawned()
{
    SkipSmoothing();
    FaceAsMyVehicle();
}

void HumanCameraLBK::OnVehicleSwitch()
{
    if (!spectator->KeepsUnitInView())
        return;
    Object().SetPosition(vehicleInView->CameraEndPoint()->Position());
    spectator->AnnounceUnitInView();
}

void HumanCameraLBK::ResetFOV()
{
    // Without this, the next turn could bring the firing place straight back.
    fireOngoing = false;
    ToggleCameraStrategy(zoomToIdleStrategy);
}

void HumanCameraLBK::FireStarted(const EventInfo_II& shooter)
{
    // Compares with the unit in view, not with the player's own: while another unit is watched, it
    // is that unit's fire that counts.
    if (vehicleInView && vehicleInView->PlayerId() == shooter.int1)
        fireOngoing = true;
}

void HumanCameraLBK::FireStopped(const EventInfo_II& shooter)
{
    if (vehicleInView && vehicleInView->PlayerId() == shooter.int1)
        fireOngoing = false;
}

void HumanCameraLBK::ZoomChanged(const EventInfo_B& zoomed)
{
    // As a trigger, the collider reports overlaps but no longer blocks, for as long as the zoom
    // lasts.
    if (cameraCollider)
        cameraCollider->SetTrigger(zoomed.bool1);
    if (zoomed.bool1)
        return;
    ToggleCameraStrategy(zoomToIdleStrategy);
    // Must follow the toggle, because the jump it starts sets the camera's local position to zero.
    camTransform->SetLocalPosition(saveCameralocalPositionBetweenZoom);
}

void HumanCameraLBK::TouchSpecificZoomMotion()
{
    if (!vehicleInView)
        return;
    // Set directly, without the inertia of Follow, so the zoomed view doesn't lag behind the unit.
    Object().SetPosition(Anchor());
    RotateCamera(zoomSensitivityQualifier);
}

void HumanCameraLBK::ZoomedObstacleAvoidance()
{
    if (!vehicleInView)
        return;
    const SceneObject& body = *vehicleInView->Body();
    // Starts at the body's axis but at the crane's height, so the cast runs level with the crane.
    const Vector3 source = WithY(body.Position(), crane->Position().y);
    const Vector3 place = cameraContext.GetCraneLocalPosition();
    // Until the zoom has taken the crane, the place is the one behind him, and the cast would reach too far.
    if (!cameraContext.CheckCurrentStrategy(zoomStrategy))
        return;
    // The cast goes to the unit's right, as far as the crane's place is long. With a place of
    // (0.6, 0, 0) and a hit at 0.4, the crane stands 0.4 to the right; with no hit it returns to
    // its place.
    if (const std::optional<float> distance = FindObstacle(source, sphereCastRadius, body.Right(), Length(place)))
        crane->SetPosition(source + body.Right() * *distance);
    else
        crane->SetLocalPosition(place);
}

void HumanCameraLBK::RotateCamera(float factor)
{
    const std::optional<Vector2> turn = steering->Turn(factor);
    if (!turn)
        return;
    SceneObject& root = Object();
    // The vertical turn is subtracted and the horizontal one added: a yaw of 90 and a turn of 5
    // give 95. The roll is held at 0.
    root.SetEulerAngles(
        {CameraSteering::LimitPitch(root.LocalEulerAngles().x - turn->y), root.EulerAngles().y + turn->x, 0});
    MoveCraneHorizontaly();
}

void HumanCameraLBK::MoveCraneHorizontaly()
{
    // Zoom comes before fire, so firing while zoomed doesn't pull the crane out. Fire counts only
    // if the player has ticked the option in the profile.
    if (IsZoomed()) {
        saveCameralocalPositionBetweenZoom = camTransform->LocalPosition();
        ToggleCameraStrategy(zoomStrategy);
    } else if (fireOngoing && ProfileInfo::Instance()->camToTankDistanceCheckbox) {
        ToggleCameraStrategy(fireStrategy);
    } else {
        // After a zoom, the first turn lands here; the glide then starts where the jump has
        // already put the crane.
        ToggleCameraStrategy(idleStrategy);
    }
}

void HumanCameraLBK::ToggleCameraStrategy(IHumanCameraStrategy& strategy)
{
    // This runs on every turn. Without the check, SetStrategy would stop the strategy and the
    // glide would start afresh each time.
    if (cameraContext.CheckCurrentStrategy(strategy))
        return;
    cameraContext.SetStrategy(strategy);
    cameraContext.ExecuteStrategy();
}
