#pragma once

#include "game/Engine.h"

#include <vector>

namespace engine {
class Sprite;
}

/// The sprites of each control, for the tutorial and the shooting modes to switch on and off.
class GUIControlSpriteGroups : public Component {
public:
    using Sprites = std::vector<Ref<Sprite>>;

    static const Sprites& PrimaryFireBtnSprites();
    static void SetActiveSpriteGroups(const std::vector<Sprites>& groups, bool active);
};
