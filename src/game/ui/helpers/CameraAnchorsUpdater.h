#pragma once

#include "game/Engine.h"

/// Has the screen anchors on and below its object take their places at once, without waiting for the late step.
class CameraAnchorsUpdater : public Component {
public:
    void ForceUpdateTransform(bool includeInactive);

private:
    void OnWake() override { ForceUpdateTransform(true); }
};
