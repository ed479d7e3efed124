#include "game/services/offers/GameOffer.h"

#include "game/core/json/JsonPrefs.h"

GameOffer GameOffer::fromDictionary(std::string id, const engine::Value& dictionary)
{
    const JsonPrefs prefs(dictionary);
    return {.enabled = prefs.ValueBool("enabled"),
            .id = std::move(id),
            .name = prefs.ValueString("displayName"),
            .bundleId = prefs.ValueString("bundleId"),
            .url = prefs.ValueString("url"),
            .award = prefs.ValuePrice("price")};
}
