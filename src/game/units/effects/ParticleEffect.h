#pragma once

#include "game/media/pools/Effect.h"

namespace engine {
class ParticleEmitter;
} // namespace engine

/// A pooled effect that plays the emitter of its object.
class ParticleEffect : public Effect {
public:
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    void OnWake() override;

    Ref<ParticleEmitter> particleEffect;
};
