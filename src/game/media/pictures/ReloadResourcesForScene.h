#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
}

/// Hands some sprites their own textures again as the scene starts, so that they are built anew.
class ReloadResourcesForScene : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;

    std::vector<Ref<Sprite>> spritesForReloadTexture;
};
