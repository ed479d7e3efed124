/*
 * Reads a multiplier and its experience range from a dictionary, with one log line for any gaps.
 */
#include "game/shop/prices/PriceMultiplier.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"

PriceMultiplier PriceMultiplier::FromDictionary(const Value& dictionary)
{
    using CollectionExtensions::Extract;
    // Starts at 1, not the struct's 0, so that a missing multiplier leaves prices unchanged.
    PriceMultiplier group{.multiplier = 1};
    bool complete = Extract(dictionary, "multiplier", group.multiplier);
    // `&=` does not short-circuit, so the later entries are read even after one is missing.
    complete &= Extract(dictionary, "maxExperience", group.maxExperience);
    complete &= Extract(dictionary, "minExperience", group.minExperience);
    if (!complete)
        Log::Error("Hangar PriceMultiplier parsing errors!!!");
    return group;
}
