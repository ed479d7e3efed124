#pragma once

#include "engine/scene/Layers.h"
#include "game/Engine.h"

/// Only holds the settings of a flat shadow that lies on the ground.
class ShadowPlane : public Component {
public:
    static constexpr float MAX_ANGLE = 5;

    void Describe(Fields& field) override;

    float correctHeight = 0.05f;
    LayerMask shadowLayer;
    Vector3 start;
    Vector3 end;
};
