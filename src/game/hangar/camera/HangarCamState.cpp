/*
 * Forwards the camera states' steps and entry hooks to the camera controller, which holds the
 * positions and speeds.
 */
#include "game/hangar/camera/HangarCamState.h"

#include "game/hangar/camera/HangarCameraController.h"

void HangarCamIdleState::Move()
{
    hangarCamWrapper.IdleUpdate();
    hangarCamWrapper.RotateCamera();
}

void HangarCamIdleWithoutControlState::Move()
{
    hangarCamWrapper.RotateCamera();
    hangarCamWrapper.ApproximateToDefaultRotationSpeed();
}

void HangarCamModuleApproachingState::Move()
{
    hangarCamWrapper.ModuleApproachingUpdate();
}

void HangarCamModuleApproachingState::OnStateChange()
{
    hangarCamWrapper.OnSwitchToModuleApproachingState();
}

void HangarCamMovingBackState::Move()
{
    hangarCamWrapper.MovingBackUpdate();
}

void HangarCamMovingBackState::OnStateChange()
{
    // The flags may still be true from the last flight; cleared, they make CanChangeState refuse a
    // switch until this one arrives.
    isMovedBackToOrbit = isDefaultUpDirectionSet = false;
    hangarCamWrapper.OnSwitchToMoveBackState();
}
