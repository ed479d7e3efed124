/*
 * Swaps the prop for a random entry of crashObjects, which is drawn once so that the same piece is
 * left and turned.
 */
#include "game/battle/map/props/CrashableObjectReplaceRandom.h"

#include "engine/content/Fields.h"
#include "game/core/tools/Chance.h"

REGISTER_COMPONENT(CrashableObjectReplaceRandom);

void CrashableObjectReplaceRandom::Describe(Fields& field)
{
    NoisyCrashable::Describe(field);
    field.Required("crashObjects", crashObjects);
    field("maxRandomRotationAngle", maxRandomRotationAngle);
}

void CrashableObjectReplaceRandom::CrashItself()
{
    PlayEffects();
    const Ref<SceneObject> remains = CollectionExtensions::GetRandomItem(crashObjects);
    LeaveBehind(*remains);
    Object().SetActive(false);
    // Replaces the whole local rotation: a limit of 90 gives a y between 0 and 90, with x and z at
    // 0.
    remains->SetLocalEulerAngles({0, Random::Range(0.f, maxRandomRotationAngle), 0});
    PlayCrashSound();
}
