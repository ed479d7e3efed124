/*
 * Joins player steering and spectating to a crane driven by strategies. The four strategy objects
 * live here as members, and the context points at the one in charge. Event handlers note the fire
 * and zoom changes, while RotateCamera acts on them.
 */
#pragma once

#include "game/battle_ui/cameras/CameraSpectator.h"
#include "game/battle_ui/cameras/CameraSteering.h"
#include "game/battle_ui/cameras/GroundCameraLBK.h"
#include "game/battle_ui/cameras/HumanCameraContext.h"

class HumanCamera;
struct EventInfo_B;
struct EventInfo_II;

namespace engine {
class Collider;
} // namespace engine

/// The camera behind a soldier: the player turns it, and its crane moves between the idle, firing and zoomed places.
class HumanCameraLBK : public GroundCameraLBK {
public:
    void LaunchAwakeSequence(const HumanCamera& holder) override;
    void LaunchAwake(const HumanCamera& holder) { LaunchAwakeSequence(holder); }
    // Valid only after LaunchAwakeSequence, which creates the object.
    const CameraSteering& Steering() const { return *steering; }

    void TouchSpecificMotion() override { RotateCamera(1); }
    void TouchSpecificZoomMotion() override;
    // Acts only while zoomStrategy is the current one.
    void ZoomedObstacleAvoidance() override;

private:
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnVehicleSwitch() override;
    void ResetFOV() override;
    void InputUpdateHandler() override { PassOnMouseButton(); }

    void FaceAsMyVehicle();
    void MyTankRespawned();
    void FireStarted(const EventInfo_II& shooter);
    void FireStopped(const EventInfo_II& shooter);
    void ZoomChanged(const EventInfo_B& zoomed);
    void RotateCamera(float factor);
    void MoveCraneHorizontaly();
    // Takes one of the members below by reference, since the context recognises a strategy by its
    // address.
    void ToggleCameraStrategy(IHumanCameraStrategy& strategy);

    std::unique_ptr<CameraSteering> steering;
    std::unique_ptr<CameraSpectator> spectator;
    Ref<Collider> cameraCollider;

    // Keeps a bare pointer to a strategy, so what it is given must live as long as this camera.
    HumanCameraContext cameraContext;
    HumanCameraIdle idleStrategy;
    HumanCameraFire fireStrategy;
    HumanCameraZoom zoomStrategy;
    HumanCameraFromZoomToIdle zoomToIdleStrategy;
    // Changed by the fire events and ResetFOV; the crane reacts at the next turn.
    bool fireOngoing = false;
    // The camera's offset from before the zoom jump, which clears it.
    Vector3 saveCameralocalPositionBetweenZoom;
};
