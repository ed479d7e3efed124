#pragma once

#include "game/Engine.h"

#include <memory>

class HumanCameraHLV;
class HumanCameraLBK;
class PerLayerCulling;

namespace engine {
class Collider;
} // namespace engine

/// The settings of a battle's camera. It wakes the camera of the running product, and switches the other off.
class HumanCamera : public Component {
public:
    void Describe(Fields& field) override;

    std::shared_ptr<PerLayerCulling> cullingProperties;
    float turretIndicationZoomSqrDist = 2000;
    float defaultCamFOV = 60;
    float zoomedCamFOV = 10;
    float zoomSensitivityQualifier = 0.2f;
    Ref<SceneObject> lookPoint;
    Ref<SceneObject> crane;
    Ref<SceneObject> pointWithoutObstacles;
    float obstaclesAvoidanceSmoothTime = 0.1f;
    float cameraZoomInOutSmoothTime = 0.1f;
    float treesCullDistance = 50;
    int listCount = 10; ///< How many of a watched unit's sight points are averaged.
    float camRotateOffsetX = 3;
    Ref<SceneObject> camUITransform;
    float sensForStickyAim = 1;
    Ref<Collider> cameraCollider;

private:
    void OnWake() override;

    Ref<HumanCameraLBK> humanCameraLbk;
    Ref<HumanCameraHLV> humanCameraHlv;
};
