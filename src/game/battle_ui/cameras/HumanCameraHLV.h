/*
 * Adds turning, zoom and spectating to the ground camera. Regular and zoomed motion share
 * RotateCamera and differ in the factor they pass.
 */
#pragma once

#include "game/battle_ui/cameras/CameraSpectator.h"
#include "game/battle_ui/cameras/CameraSteering.h"
#include "game/battle_ui/cameras/GroundCameraHLV.h"

class HumanCamera;

/// The sister product's camera behind a soldier: its root turns, and its crane tilts.
class HumanCameraHLV : public GroundCameraHLV {
public:
    void LaunchAwakeSequence(const HumanCamera& holder) override;
    void TouchSpecificMotion() override { RotateCamera(1); }
    void TouchSpecificZoomMotion() override;

private:
    void OnLateUpdate() override;
    void OnVehicleSwitch() override;
    void InputUpdateHandler() override { PassOnMouseButton(); }
    void RotateCamera(float factor);

    // Null until LaunchAwakeSequence has run.
    std::unique_ptr<CameraSteering> steering;
    std::unique_ptr<CameraSpectator> spectator;
    Ref<SceneObject> camUITransform;
    // SmoothDamp's own state, which must last from one frame to the next for the motion to be
    // smooth.
    Vector3 zoomVelocity;
};
