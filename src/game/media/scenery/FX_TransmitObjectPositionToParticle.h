#pragma once

#include "game/Engine.h"

#include <memory>

namespace engine {
class Material;
} // namespace engine

/// Keeps its renderer's material told of the way from the world into its object's space.
class FX_TransmitObjectPositionToParticle : public Component {
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<Material> mat;
};
