/*
 * Knocks a prop loose with effects and sound, and destroys the whole object once
 * OBJECT_HIDING_DURATION has passed.
 */
#include "game/battle/map/props/CrashableObjectWithRigidbody.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsBody.h"

REGISTER_COMPONENT(CrashableObjectWithRigidbody);

void CrashableObjectWithRigidbody::Describe(Fields& field)
{
    NoisyCrashable::Describe(field);
    field("rigidbody", rigidbody);
}

void CrashableObjectWithRigidbody::CrashItself()
{
    PlayEffects();
    // Stops the earlier countdown, so that a repeated crash gets its full wait.
    removal.Stop();
    removal = Remove();
    SetLoose(rigidbody);
    PlayCrashSound();
}

Routine CrashableObjectWithRigidbody::Remove()
{
    co_await Seconds(OBJECT_HIDING_DURATION);
    Object().Destroy();
}
