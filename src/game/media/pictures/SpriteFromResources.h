#pragma once

#include "game/Engine.h"

namespace engine {
class ScreenAnchor;
class Sprite;
class Texture;
} // namespace engine

/// Shows a large picture from the resources while it is enabled, and lets go of it in between.
class SpriteFromResources : public Component {
public:
    void Describe(Fields& field) override;

    const Ref<engine::Sprite>& Sprite() const { return sprFromTex; }

    /// `path` is the texture's whole resource path.
    void SetTexture(std::string path);
    void SetTexture(std::string path, float width, float height);
    void SetTextureDimensions(float width, float height);

    void Init();
    Task<> Init_Async();

private:
    void OnEnable() override { SetTextureAsync(texName); }
    void OnDisable() override;
    Task<> SetTextureAsync(std::string path);
    void Show(const std::shared_ptr<Texture>& texture);

    static inline std::shared_ptr<Texture> whiteSquare;

    std::string texName;
    Ref<engine::Sprite> sprFromTex;
    Ref<ScreenAnchor> controlledAnchor;
    bool isInited = false;
};
