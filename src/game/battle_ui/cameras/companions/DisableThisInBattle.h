#pragma once

#include "game/Engine.h"

/// Switches off the camera of the 3D interface, which only the tutorial's battle needs.
class DisableThisInBattle : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void DisalbeCamera();

    Ref<SceneObject> cameraUI3D;
};
