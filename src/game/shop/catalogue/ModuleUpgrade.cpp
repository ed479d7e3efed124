/*
 * Converts one upgrade step from and to a dictionary; both directions must keep the same two keys
 * for a written step to read back.
 */
#include "game/shop/catalogue/ModuleUpgrade.h"

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

ModuleUpgrade ModuleUpgrade::FromDictionary(const Value& dictionary)
{
    const JsonPrefs step(dictionary);
    return {step.ValueFloat("primaryGain"), step.ValueFloat("secondaryGain")};
}

Value ModuleUpgrade::ToDictionary() const
{
    return ValueDictionary{{"primaryGain", primaryGain}, {"secondaryGain", secondaryGain}};
}
