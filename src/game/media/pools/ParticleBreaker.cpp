/*
 * Runs an endless routine from waking on that lets the particles play, stops them, and starts them
 * again, drawing a fresh random length for each wait.
 */
#include "game/media/pools/ParticleBreaker.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"

REGISTER_COMPONENT(ParticleBreaker);

void ParticleBreaker::Describe(Fields& field)
{
    field("workTime", workTime);
    field("silenceTime", silenceTime);
    field("randomizeRatio", randomizeRatio);
}

void ParticleBreaker::OnWake()
{
    if (const Ref<ParticleEmitter> particles = Object().Get<ParticleEmitter>())
        Switching(particles);
    else
        Logger::Info(Object().Name() + " has no particle system");
}

Routine ParticleBreaker::Switching(Ref<ParticleEmitter> particles)
{
    while (true) {
        co_await Seconds(Randomized(workTime));
        particles->Stop();
        co_await Seconds(Randomized(silenceTime));
        particles->Play();
    }
}

float ParticleBreaker::Randomized(float seconds) const
{
    // With a ratio of 0.5, a time of 4 seconds becomes a wait of 2 to 4 seconds.
    return seconds * Random::Range(randomizeRatio, 1.0f);
}
