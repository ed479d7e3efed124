/*
 * Reads the settings of the battle camera and, on waking, chooses between two camera components by
 * the running game. The chosen one receives this object and takes its settings from it, so the
 * fields must be filled before OnWake runs. The other one is disabled and is not launched.
 */
#include "game/battle_ui/cameras/HumanCamera.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/battle_ui/cameras/HumanCameraHLV.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/media/scenery/PerLayerCulling.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(HumanCamera);

void HumanCamera::Describe(Fields& field)
{
    // Both cameras are required whichever game runs, since OnWake calls one to launch it and the
    // other to disable it, without a null check.
    field.Required("_humanCameraLbk", humanCameraLbk);
    field.Required("_humanCameraHlv", humanCameraHlv);
    field("cullingProperties", cullingProperties);
    field("turretIndicationZoomSqrDist", turretIndicationZoomSqrDist);
    field("defaultCamFOV", defaultCamFOV);
    field("zoomedCamFOV", zoomedCamFOV);
    field("zoomSensitivityQualifier", zoomSensitivityQualifier);
    field.Required("lookPoint", lookPoint);
    field.Required("crane", crane);
    field.Required("_pointWithoutObstacles", pointWithoutObstacles);
    field("obstaclesAvoidanceSmoothTime", obstaclesAvoidanceSmoothTime);
    field("cameraZoomInOutSmoothTime", cameraZoomInOutSmoothTime);
    field("treesCullDistance", treesCullDistance);
    field("listCount", listCount);
    field("camRotateOffsetX", camRotateOffsetX);
    field("camUITransform", camUITransform);
    field("sensForStickyAim", sensForStickyAim);
    field("cameraCollider", cameraCollider);
}

void HumanCamera::OnWake()
{
    if (GameData::IsGame(Game::Lumbrook)) {
        humanCameraHlv->SetEnabled(false);
        // The launch is an explicit call because the camera needs the holder's values, such as
        // listCount and treesCullDistance.
        humanCameraLbk->LaunchAwakeSequence(*this);
    } else {
        humanCameraLbk->SetEnabled(false);
        humanCameraHlv->LaunchAwakeSequence(*this);
    }
}
