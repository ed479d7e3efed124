#pragma once

#include "game/Engine.h"

#include <memory>

namespace engine {
class Material;
} // namespace engine

/// Turns the sky slowly.
class SkyboxRotator : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float rotationSpeed = 1; ///< Degrees a second.
    float rotationAmount = 0;
    std::shared_ptr<Material> skyboxMaterial;
};
