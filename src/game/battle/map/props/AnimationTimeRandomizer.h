#pragma once

#include "game/Engine.h"

namespace engine {
class ClipPlayer;
} // namespace engine

/// Keeps props that play the same clip from moving in step.
class AnimationTimeRandomizer : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;

    Ref<ClipPlayer> animComponent;
    float minOffsetTime = 0;
    float maxOffsetTime = 0;
    float minSpeed = 1;
    float maxSpeed = 1;
};
