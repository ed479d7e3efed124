#pragma once

#include "game/media/pools/Effect.h"

namespace engine {
class ParticleEmitter;
}

/// A pooled effect of particles: the emitter of its object and those below it.
class ParticleEffect : public Effect {
public:
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    void OnWake() override;

    Ref<ParticleEmitter> particleEffect;
};
