#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

/// The places of the camera's crane, and the fields of view that go with them.
class HumanCameraMovementSettingsSO : public Asset {
public:
    void Describe(Fields& field) override;

    float zoomedFov = 0;
    Vector3 zoomedPosition;
    float idleFov = 0;
    Vector3 highPosition;
    float idleTransitionTime = 0;
    float fireFov = 0;
    Vector3 lowPosition;          ///< It must not be as long as `highPosition`.
    float fireTransitionTime = 0; ///< For the whole way from high to low.
};
