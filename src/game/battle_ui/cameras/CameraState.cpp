/*
 * Spells out a frame of the regular, zoomed and killer-showing states as calls on the camera; the
 * first two also let the input controller add its motion before the zoom button is checked.
 */
#include "game/battle_ui/cameras/CameraState.h"

#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/cameras/InputControllerType.h"

void RegularState::CameraMotion()
{
    camera.CommonMotion();
    inputController.RegularSpecificCameraMotion();
    camera.CheckJoystickZoomBtn();
}

void RegularState::OnStateChanged()
{
    camera.ZoomOut();
}

void ZoomedState::CameraMotion()
{
    camera.ZoomedObstacleAvoidance();
    inputController.ZoomSpecificCameraMotion();
    camera.CheckJoystickZoomBtn();
}

void KillerShowState::CameraMotion()
{
    camera.CommonMotion();
    camera.FollowKillerView();
}
