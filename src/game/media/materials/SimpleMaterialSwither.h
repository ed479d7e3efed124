#pragma once

#include "game/Engine.h"

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

/// Names a renderer and the material that it would take on the weakest phones.
class SimpleMaterialSwither : public Component {
public:
    void Describe(Fields& field) override;

    std::shared_ptr<Material> winPhoneMaterial;
    Ref<MeshRenderer> placeForMaterial;
};
