/*
 * Plays the effects, leaves crashObject behind, and only then switches the prop off and plays the
 * crash sound.
 */
#include "game/battle/map/props/CrashableObjectReplace.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CrashableObjectReplace);

void CrashableObjectReplace::Describe(Fields& field)
{
    NoisyCrashable::Describe(field);
    field.Required("crashObject", crashObject);
}

void CrashableObjectReplace::CrashItself()
{
    PlayEffects();
    LeaveBehind(*crashObject);
    Object().SetActive(false);
    PlayCrashSound();
}
