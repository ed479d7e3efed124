#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ScreenAnchor;
class Sprite;
class Texture;
} // namespace engine

/// Shows one of the product's large pictures, by its name, and lets go of it while hidden.
class SpriteFromRes : public Component {
public:
    void Describe(Fields& field) override;

    void Init();
    void SetTexture(std::string name);
    void SetTexture(std::string name, float width, float height);
    /// Only for a sprite that stretches its picture.
    void SetTextureDimensions(float width, float height);
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value) { sprite = value; }

private:
    void OnEnable() override { SetTexture(texName); }
    void OnDisable() override;

    static inline std::shared_ptr<Texture> whiteSquare;

    std::string texName;
    Ref<SceneObject> sprFromTex; ///< A child with the sprite, which is switched on and off.
    Ref<ScreenAnchor> controlledAnchor;
    Ref<Sprite> sprite;
    bool isInited = false;
};
