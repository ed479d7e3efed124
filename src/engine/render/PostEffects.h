#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

// Each of these works on the picture of the perspective camera on its object, for as long as it is enabled.
namespace engine {

/// Darkens creases and the ground at the foot of things.
class AmbientOcclusion : public Component {
public:
    void Describe(Fields& field) override;

    float radius = 0.4f;
    float strength = 0.6f;
};

/// Grades the colours.
class ColorCurves : public Component {
public:
    void Describe(Fields& field) override;

    Color tint = Color::WHITE;
    float contrast = 0.25f; ///< From 0, a straight line, to 1, a full S curve.
    float saturation = 1.05f;
};

/// Rays of light from the sun, between the things that stand before the sky.
class SunShafts : public Component {
public:
    void Describe(Fields& field) override;

    float strength = 0.9f;
};

} // namespace engine
