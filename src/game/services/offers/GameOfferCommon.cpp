#include "game/services/offers/GameOfferCommon.h"

#include "game/services/offers/GameOffer.h"

GameOfferCommon GameOfferCommon::FromDictionary(std::string id, const engine::Value& dictionary)
{
    const GameOffer offer = GameOffer::fromDictionary(std::move(id), dictionary);
    if (!offer.award)
        throw engine::ValueError(fmt::format("The offer '{}' has no price", offer.id));
    return {offer.enabled, offer.id, offer.name, offer.bundleId, offer.url, *offer.award};
}
