/*
 * Lists the emitters once, on waking, with their start colours; emitters added later are not
 * reached.
 */
#include "game/media/scenery/ParticleSystemWrapper.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"

REGISTER_COMPONENT(ParticleSystemWrapper);

void ParticleSystemWrapper::OnWake()
{
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllInChildren<ParticleEmitter>())
        children.push_back({emitter, emitter->startColor});
}

void ParticleSystemWrapper::SetChildrenAlpha(float factor)
{
    // Scales the stored alpha, so calls do not add up: 0.5 on an initial 0.8 gives 0.4 each time.
    for (const auto& [emitter, initialColor] : children)
        emitter->startColor.a = initialColor.a * factor;
}

void ParticleSystemWrapper::SetChildrenColor(Color color)
{
    for (const ParticleSystemChild& child : children)
        child.emitter->startColor = color;
}
