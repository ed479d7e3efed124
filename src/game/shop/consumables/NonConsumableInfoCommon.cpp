/*
 * Fills a device's fields from a dictionary, one key for each field. Both constructors end in the
 * one that takes a Value.
 */
#include "game/shop/consumables/NonConsumableInfoCommon.h"

#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"

// A null entry becomes an empty dictionary, so the result has id 0, -1 in each float and empty
// names instead of reading keys from null.
NonConsumableInfoCommon::NonConsumableInfoCommon(const JsonPrefs& entry)
    : NonConsumableInfoCommon(entry.Data().IsNull() ? Value::NewDictionary() : entry.Data())
{
}

NonConsumableInfoCommon::NonConsumableInfoCommon(const Value& dictionary)
{
    using CollectionExtensions::Extract;
    Extract(dictionary, "id", id);
    Extract(dictionary, "interceptionProbability", interceptionProbability);
    Extract(dictionary, "flightDistance", flightDistance);
    Extract(dictionary, "flightSpeed", flightSpeed);
    Extract(dictionary, "captureTime", captureTime);
    Extract(dictionary, "reloadTime", reloadTime);
    Extract(dictionary, "duration", duration);
    Extract(dictionary, "name", name);
    Extract(dictionary, "prefabName", prefabName);
}
