#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <vector>

namespace engine {

class Material;

/// Parallel light along its object's forward axis. The one that was enabled last lights the scene.
class Sun : public Component {
public:
    static Ref<Sun> Current();

    void Describe(Fields& field) override;

    Color color{1, 0.92f, 0.76f};
    float intensity = 0.62f;
    bool castShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The scene's sky, ambient light and fog. The one that was enabled last holds.
class Atmosphere : public Component {
public:
    static Ref<Atmosphere> Current();
    /// The present one's sky, or none.
    static std::shared_ptr<Material> SkyMaterial();

    void Describe(Fields& field) override;

    std::shared_ptr<Material> sky;
    Color skyLight{0.52f, 0.58f, 0.68f};    ///< What falls on faces that look up,
    Color groundLight{0.42f, 0.39f, 0.36f}; ///< and on those that look down.
    float fogStart = 0;
    float fogEnd = 0;              ///< There is no fog unless this is beyond the start.
    Color fogColor = Color::CLEAR; ///< While it is transparent, the fog has the colour of the sky's horizon.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lights what is within its range, without shadows.
class PointLight : public Component {
public:
    static const std::vector<PointLight*>& All();

    void Describe(Fields& field) override;

    Color color = Color::WHITE;
    float intensity = 1;
    float range = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The glare of a bright point. Its size on the screen follows its brightness, not its distance.
class Flare : public Drawable {
public:
    void Describe(Fields& field) override;
    Bounds WorldBounds() const override;
    void AddQuads(QuadBatch& batch) override;

    Color color{1, 0.95f, 0.8f};
    float brightness = 0.4f;
};

} // namespace engine
