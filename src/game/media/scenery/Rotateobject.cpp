/*
 * Adds one random turn before the steady spin it inherits.
 */
#include "game/media/scenery/Rotateobject.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(Rotateobject);

void Rotateobject::OnStart()
{
    Turn(Random::Range(0.f, 360.f));
}
