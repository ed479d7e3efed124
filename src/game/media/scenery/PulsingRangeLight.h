#pragma once

#include "game/Engine.h"

namespace engine {
class PointLight;
} // namespace engine

/// Swings the range of its object's light to and fro.
class PulsingRangeLight : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    float minRange = 0;
    float maxRange = 0;
    float speed = 1;
    Ref<PointLight> light;
};
