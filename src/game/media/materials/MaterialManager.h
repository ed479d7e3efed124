#pragma once

#include "game/Engine.h"

#include <memory>
#include <set>

namespace engine {
class Material;
} // namespace engine

/// Holds the materials that were registered before it was made, and lets go of them then.
class MaterialManager : public Component {
public:
    static void RegisterMaterial(std::shared_ptr<Material> material) { materialsRegistry.insert(std::move(material)); }

private:
    void OnWake() override { materialsRegistry.clear(); }

    static inline std::set<std::shared_ptr<Material>> materialsRegistry;
};
