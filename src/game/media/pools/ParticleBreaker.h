#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleEmitter;
}

/// Switches its object's particles off and on, like a sputtering fire.
class ParticleBreaker : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    Routine Switching(Ref<ParticleEmitter> particles);
    float Randomized(float seconds) const;

    float workTime = 0;
    float silenceTime = 0;
    float randomizeRatio = 1; ///< Each wait lasts between this share of its time and all of it.
};
