/*
 * Binds the camera look points of a unit's model to named content fields and finds them through a
 * lazy lookup.
 */
#include "game/hangar/camera/CameraLookPoints.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CameraLookPoints);
REGISTER_COMPONENT(HangarVehicleCamParams);

void CamLookPoint::Describe(Fields& field)
{
    field("lookPoint", lookPoint);
    field("pivot", pivot);
}

void CameraLookPoints::Describe(Fields& field)
{
    field("engine", engine);
    field("cannon", cannon);
    field("reloader", reloader);
    field("armor", armor);
    field("tracks", tracks);
}

void HangarVehicleCamParams::Describe(Fields& field)
{
    field("MinDistanceToVehicle", minDistanceToVehicle);
}

Ref<CameraLookPoints> HangarVehicleCamParams::CameraLookPoints()
{
    // Only an empty cache searches for the child; a failed search leaves it empty, so the next
    // call looks again.
    if (const Ref<SceneObject> child = cameraLookPoints ? nullptr : Object().Find("CamLookPoints"))
        cameraLookPoints = child->Get<::CameraLookPoints>();
    return cameraLookPoints;
}
