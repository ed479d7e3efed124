#include "game/startup/options/offers/CorvaneOfferGroup.h"

namespace {

std::vector<GameOfferCommon> GetListOrEmpty(const JsonPrefs& section)
{
    std::vector<GameOfferCommon> offers;
    for (const auto& [id, offer] : section.Data()["games"].Entries())
        offers.push_back(GameOfferCommon::FromDictionary(id, offer));
    return offers;
}

} // namespace

void CorvaneOfferGroup::Read(const JsonPrefs& section)
{
    GamesOffers = GetListOrEmpty(section);
}
