/*
 * Reads a kit's own keys after the common ones, then builds one entity from each element of
 * "items".
 */
#include "game/shop/catalogue/ConsumableKitInfoCommon.h"

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

ConsumableKitInfoCommon::ConsumableKitInfoCommon(const JsonPrefs& entry)
    : EntityDataCommon(entry), icon(entry.ValueString("icon")), localizationKey(entry.ValueString("localizationKey"))
{
    if (!entry.Contains("items"))
        return;

    // From here on an empty list gives an empty vector, while a missing key leaves nullopt.
    items.emplace();
    for (const Value list = entry.Value("items"); const Value& item : list.Items())
        items->emplace_back(item);
}
