/*
 * Plays the effects, switches the prop off and then plays the sound.
 */
#include "game/battle/map/props/CrashableObjectDisappear.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CrashableObjectDisappear);

void CrashableObjectDisappear::CrashItself()
{
    PlayEffects();
    Object().SetActive(false);
    PlayCrashSound();
}
