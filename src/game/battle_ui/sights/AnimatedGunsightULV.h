#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
} // namespace engine

/// A sight of two rings that turn against each other.
class AnimatedGunsightULV : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnUpdate() override;

    Ref<Sprite> innerSprite;
    Ref<Sprite> outerSprite;
    float innerRotationSpeed = 50; ///< In degrees a second.
    float outerRotationSpeed = -50;
};
