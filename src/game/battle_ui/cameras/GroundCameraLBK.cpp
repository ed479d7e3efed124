/*
 * Moves the camera's root after an anchor near the followed unit, then runs the obstacle steps
 * from the new place. A switch of unit ends in TakeUnitIntoView, which refits the camera to
 * whatever vehicleInView now holds. The settings come from a HumanCamera holder when the camera is
 * launched.
 */
#include "game/battle_ui/cameras/GroundCameraLBK.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/battle_ui/cameras/BattleCameraLBK.h"
#include "game/battle_ui/cameras/HumanCamera.h"
#include "game/core/LiteralKeys.h"
#include "game/core/tools/MiscTools.h"
#include "game/units/core/VehicleController.h"

void GroundCameraLBK::Describe(Fields& field)
{
    BattleCameraLBK::Describe(field);
    field("displaceVehicleAnchorY", displaceVehicleAnchorY);
}

void GroundCameraLBK::LaunchAwakeSequence(const HumanCamera& holder)
{
    listCount = holder.listCount;
    BattleCameraLBK::LaunchAwakeSequence(holder);
    CullTreesBeyond(holder.treesCullDistance);
}

Vector3 GroundCameraLBK::Anchor() const
{
    // The offset is along the world's up axis: with the default of -0.8, an end point at height 3
    // gives an anchor at height 2.2.
    return vehicleInView->CameraEndPoint()->Position() + Axis::UP * displaceVehicleAnchorY;
}

void GroundCameraLBK::CommonMotion()
{
    if (!vehicleInView)
        return;
    // The obstacle steps come after the follow, so that they judge the place reached in this
    // frame.
    Follow(Anchor(), maxCameraInertiaSpeed);
    CheckObstacles();
    EaseAroundObstacles();
}

void GroundCameraLBK::FollowKillerView()
{
    if (!vehicleInView)
        return;
    const Vector3 point = sightHistory.Add(vehicleInView->CamSightPoint(), listCount);
    Object().LookAt(point);
    camTransform->LookAt(point);
}

void GroundCameraLBK::SwitchToMyVehicle()
{
    BattleCameraLBK::SwitchToMyVehicle();
    if (myVehicle)
        TakeUnitIntoView();
}

void GroundCameraLBK::SwitchToKiller()
{
    BattleCameraLBK::SwitchToKiller();
    TakeUnitIntoView();
}

// Needs vehicleInView to be set. The mask is built anew for every unit, as OthersLayerMask is
// asked of the unit itself.
void GroundCameraLBK::TakeUnitIntoView()
{
    OnVehicleSwitch();
    cameraCollisionMask = vehicleInView->OthersLayerMask() |
                          MiscTools::GetLayerMask({Layer::Key::Terrain, Layer::Key::Default, Layer::Key::OutOfMap});
}
