#pragma once

#include "game/Engine.h"

/// From where the hangar's camera shows a module.
struct CamLookPoint {
    void Describe(Fields& field);

    Ref<SceneObject> lookPoint; ///< Its forward axis is the viewing direction.
    Ref<SceneObject> pivot;     ///< Where the camera's wrapper goes; its local z is the camera's distance.
};

/// A unit's look point for each of its modules.
class CameraLookPoints : public Component {
public:
    void Describe(Fields& field) override;

    CamLookPoint engine;
    CamLookPoint cannon;
    CamLookPoint reloader;
    CamLookPoint armor;
    CamLookPoint tracks;
};

/// What a unit's model tells the hangar's camera.
class HangarVehicleCamParams : public Component {
public:
    void Describe(Fields& field) override;

    /// Those of the child "CamLookPoints", or none.
    Ref<::CameraLookPoints> CameraLookPoints();

    float minDistanceToVehicle = 0;

private:
    Ref<::CameraLookPoints> cameraLookPoints;
};
