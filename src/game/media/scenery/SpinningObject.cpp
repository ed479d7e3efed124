/*
 * Multiplies each turn onto the right of the local rotation, so a tilted object spins about its
 * tilted axis.
 */
#include "game/media/scenery/SpinningObject.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(SpinningObject);

void SpinningObject::Describe(Fields& field)
{
    field("speed", speed);
}

void SpinningObject::Turn(float degrees)
{
    Object().SetLocalRotation(Object().LocalRotation() * Euler(0, degrees, 0));
}
