/*
 * Moves the camera after the unit in view and sets it up anew when that unit changes. A switch
 * places the root, crane and camera behind the unit and rebuilds the mask of layers that stop the
 * camera. After that the common motion turns, follows and avoids obstacles in each frame, using
 * the smoothing time worked out at the switch.
 */
#include "game/battle_ui/cameras/GroundCameraHLV.h"

#include "game/battle_ui/cameras/BattleCameraHLV.h"
#include "game/battle_ui/cameras/HumanCamera.h"
#include "game/core/LiteralKeys.h"
#include "game/core/tools/MiscTools.h"
#include "game/units/core/VehicleController.h"
#include "game/units/kits/IKController.h"
#include "game/units/soldier/SoldierController.h"

void GroundCameraHLV::LaunchAwakeSequence(const HumanCamera& holder)
{
    listCount = holder.listCount;
    camRotateOffsetX = holder.camRotateOffsetX;
    BattleCameraHLV::LaunchAwakeSequence(holder);
    CullTreesBeyond(holder.treesCullDistance);
}

void GroundCameraHLV::CommonMotion()
{
    if (!vehicleInView)
        return;
    if (vehicleInView->IsBot()) {
        // A bot's sight point goes through the history, and its height is then replaced: with an
        // offset of 3, (5, 1, 9) becomes (5, 3, 9). Root, crane and camera all turn to it, whereas
        // for a player the camera alone turns.
        const Vector3 point = WithY(sightHistory.Add(vehicleInView->CamSightPoint(), listCount), camRotateOffsetX);
        Object().LookAt(point);
        crane->LookAt(point);
        camTransform->LookAt(point);
    } else {
        camTransform->LookAt(lookPoint->Position());
    }
    // The root moves first because the obstacle cast starts from it; the cast then sets the place
    // that the last step eases towards.
    Follow(vehicleInView->CameraEndPoint()->Position(), wrapperMovingSmoothTime);
    SetFOV();
    CheckObstacles();
    EaseAroundObstacles();
}

void GroundCameraHLV::FollowKillerView()
{
    const Ref<SoldierController> soldier = vehicleInView ? vehicleInView->Object().Get<SoldierController>() : nullptr;
    // Without a soldier or his `ikController` the crane keeps its rotation.
    if (soldier && soldier->ikController)
        crane->SetRotation(LookRotation(soldier->ikController->Object().Forward()));
}

void GroundCameraHLV::SwitchToMyVehicle()
{
    BattleCameraHLV::SwitchToMyVehicle();
    if (myVehicle)
        TakeUnitIntoView();
}

void GroundCameraHLV::SwitchToKiller()
{
    BattleCameraHLV::SwitchToKiller();
    // There must be a unit in view by now, as the set-up reads it unchecked.
    TakeUnitIntoView();
}

void GroundCameraHLV::TakeUnitIntoView()
{
    OnVehicleSwitch();
    // The mask depends on the unit, so it has to be rebuilt at each switch.
    cameraCollisionMask =
        vehicleInView->OthersLayerMask() | MiscTools::GetLayerMask({Layer::Key::Terrain, Layer::Key::Default});
}

void GroundCameraHLV::OnVehicleSwitch()
{
    StandBehindUnit();
    if (const Ref<SceneObject> unitsPoint = vehicleInView->lookPoint)
        lookPoint->SetPose(unitsPoint->Position(), LookRotation(unitsPoint->Forward()));
    // This comes last, since it needs both the camera and the look point in their new places.
    camTransform->LookAt(lookPoint->Position());
}

void GroundCameraHLV::StandBehindUnit()
{
    const VehicleController& unit = *vehicleInView;
    // The weapon's direction is flattened so that the root does not tilt with the barrel.
    const Vector3 heading = unit.GetWeaponKit() ? WithY(unit.WeaponForward(), 0) : Vector3();
    const Vector3 cameraPoint = unit.CameraPoint()->Position();
    Object().SetPose(unit.CameraEndPoint()->Position(), LookRotation(heading));
    // The crane must be turned before the next line, which expresses the camera's point in the
    // crane's space.
    crane->SetRotation(LookRotation(Object().Position() - cameraPoint));
    camTransform->SetLocalPosition(crane->PointToLocal(cameraPoint));
    // Faster units get a shorter smoothing time: a top speed of 20 gives 0.05. A unit that cannot
    // move gets 0 instead of a division by zero.
    wrapperMovingSmoothTime = unit.MaxSpeed() > 0 ? 1 / unit.MaxSpeed() : 0;
}
