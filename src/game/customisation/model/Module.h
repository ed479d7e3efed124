#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/shop/catalogue/ModuleType.h"

#include <memory>

namespace engine {
class Material;
}

/// The piece of a unit's model that stands for one level of one module.
class Module {
public:
    static constexpr float OUTLINE_WIDTH = 0.0025f;
    static constexpr const char* NORMAL_SHADER = "Mobile/Bumped Specular - 3 Color RGBMask";
    static constexpr const char* OUTLINE_SHADER = "Mobile/Bumped Specular - 3 Color RGBMask OutLine";
    static constexpr const char* OUTLINE_SHADER2 = "Mobile/Diffuse - ColoredMask AlphaMask OutLine";
    static inline const Color OUTLINE_COLOR{0.92f, 0.54f, 0.16f, 1};

    /// From a name such as "body_gun_01_C", which is the cannon's third level. Throws for a shorter one.
    static Module Parse(const Ref<SceneObject>& object);

    void Describe(Fields& field);

    /// Whether the player has that unit, with this module at this level or a higher one.
    bool CheckOwnship(int unitId) const;

    void SetActive(bool shown) const { gameObject->SetActive(shown); }
    void SetOutline(bool on);
    void SetOutlineAlpha(float alpha) const;

    ModuleType type = ModuleType::None;
    int level = 0;
    Ref<SceneObject> gameObject;

private:
    std::shared_ptr<Material> cachedDefaultMaterial;
    std::shared_ptr<Material> cachedOutlineMaterial;
};
