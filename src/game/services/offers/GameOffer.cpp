/*
 * Turns a dictionary into an offer, and refuses the whole offer when its price names no currency
 * that can be parsed.
 */
#include "game/services/offers/GameOffer.h"

#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"

std::optional<GameOffer> GameOffer::fromDictionary(std::string id, const Value& dictionary)
{
    const JsonPrefs prefs(dictionary);
    // Checked first, while id still holds its text for the log line; the return below moves it
    // away.
    const auto currency = ParseEnum<PriceCurrency>(prefs.ValueString("price/currency"), true);
    if (!currency) {
        Log::Error(fmt::format("The offer '{}' has no valid price, and is skipped", id));
        return std::nullopt;
    }
    return GameOffer{.enabled = prefs.ValueBool("enabled"),
                     .id = std::move(id),
                     .name = prefs.ValueString("displayName"),
                     .bundleId = prefs.ValueString("bundleId"),
                     .url = prefs.ValueString("url"),
                     .award = {prefs.ValueInt("price/value"), *currency}};
}
