/*
 * Reads two integers with different fallbacks.
 */
#include "game/startup/options/account/HangarControllerGroup.h"

void HangarControllerGroup::Read(const JsonPrefs& section)
{
    // A missing key keeps the present level.
    HideScoresTillLevel = section.ValueInt("hideScoresTillLevel", HideScoresTillLevel);
    RefuellingTime = section.ValueInt("refuellingTime");
}
