/*
 * Forwards play, stop and state queries to the emitter found when the object wakes; without one,
 * an error is logged at that moment, both commands do nothing and the effect counts as not
 * playing.
 */
#include "game/units/visuals/ParticleEffect.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::OnWake()
{
    particleEffect = Object().Get<ParticleEmitter>();
    if (!particleEffect)
        Logger::Error("there is no ParticleSystem component attached", this);
}

void ParticleEffect::Play()
{
    if (particleEffect)
        particleEffect->Play();
}

void ParticleEffect::Stop()
{
    if (particleEffect)
        particleEffect->Stop();
}

bool ParticleEffect::IsPlaying() const
{
    return particleEffect && particleEffect->IsPlaying();
}
