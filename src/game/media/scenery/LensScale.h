#pragma once

#include "game/Engine.h"

namespace engine {
class Flare;
} // namespace engine

/// Dims the flare of its object with its distance from the battle camera.
class LensScale : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    float nearSize = 0.4f;
    float farSize = 0.085f;
    float maxDistance = 70;
    Ref<Flare> lens;
};
