/*
 * Starts, stops and queries the ParticleEmitter that `OnWake` looks up once on the same object.
 */
#include "game/units/effects/ParticleEffect.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/core/logging/DT.h"

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::OnWake()
{
    particleEffect = Object().Get<ParticleEmitter>();
    if (!particleEffect)
        DT::LogError(&Object(), "there is no ParticleSystem component attached");
}

void ParticleEffect::Play()
{
    particleEffect->Play();
}

void ParticleEffect::Stop()
{
    particleEffect->Stop();
}

bool ParticleEffect::IsPlaying() const
{
    // An object without an emitter counts as not playing, so this may be asked at any time.
    return particleEffect && particleEffect->IsPlaying();
}
