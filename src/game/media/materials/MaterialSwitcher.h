#pragma once

#include "game/Engine.h"
#include "game/media/quality/GraphicsLevel.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
} // namespace engine

/// Chooses its renderer's material from a list when the `QualityManager` reaches it. An object with a switcher
/// anywhere below it is switched only by its switchers.
class MaterialSwitcher : public Component {
public:
    struct Setting {
        void Describe(Fields& field);

        GraphicsLevel minGraphicsLevel = GraphicsLevel::lowQuality;
        std::shared_ptr<Material> material;
    };

    /// Gives the object's renderer the material of the most demanding setting that the level allows, if there is one.
    static void Apply(const std::vector<Setting>& settings, GraphicsLevel level, const SceneObject& object);

    void Describe(Fields& field) override;

    void Switch(int graphicsLevel) { Apply(settings, GraphicsLevel(graphicsLevel), Object()); }

private:
    std::vector<Setting> settings;
};
