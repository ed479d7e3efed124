/*
 * Registers the component and ties its members to their content keys, which fills the values that
 * the accessors hand out.
 */
#include "game/media/scenery/MapParticles.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/media/scenery/ParticleSystemWrapper.h"

REGISTER_COMPONENT(MapParticles);

void MapParticles::Describe(Fields& field)
{
    field("groundDust", groundDust);
    field("groundDustTSL", groundDustTSL);
    field("cloudsColor", cloudsColor);
    field("waterTrail", waterTrail);
    field("cameraParticles", cameraParticles);
    field("groundDustEffectPath", groundDustEffectPath);
}
