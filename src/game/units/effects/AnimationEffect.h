#pragma once

#include "game/media/pools/Effect.h"

namespace engine {
class ClipPlayer;
}

/// A pooled effect that plays the default clip of its object once.
class AnimationEffect : public Effect {
public:
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    void OnWake() override;

    Ref<ClipPlayer> anim;
};
