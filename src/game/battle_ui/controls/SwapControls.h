#pragma once

#include "game/Engine.h"

#include <vector>

/// Mirrors the on-screen controls for a left-handed player.
class SwapControls : public Component {
public:
    void Describe(Fields& field) override;
    void Swap();
    void Rotate();

private:
    std::vector<Ref<SceneObject>> objectsToSwap;
    std::vector<Ref<SceneObject>> objectsToRotate;
    Ref<SceneObject> anchorMiddleCenter;
};
