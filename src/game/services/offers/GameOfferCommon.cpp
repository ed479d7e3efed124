/*
 * Reads an offer through GameOffer::fromDictionary and copies it field by field, so both types
 * accept and refuse the same dictionaries.
 */
#include "game/services/offers/GameOfferCommon.h"

#include "game/services/offers/GameOffer.h"

std::optional<GameOfferCommon> GameOfferCommon::FromDictionary(std::string id, const engine::Value& dictionary)
{
    const std::optional<GameOffer> offer = GameOffer::fromDictionary(std::move(id), dictionary);
    if (!offer)
        return std::nullopt;
    return GameOfferCommon{offer->enabled, offer->id, offer->name, offer->bundleId, offer->url, offer->award};
}
