/*
 * Collects the offers for other games from the entries of "games".
 */
#include "game/startup/options/offers/CorvaneOfferGroup.h"

namespace {

// An entry for which FromDictionary gives no record is left out, so the list may be shorter than
// "games".
std::vector<GameOfferCommon> GetListOrEmpty(const JsonPrefs& section)
{
    std::vector<GameOfferCommon> offers;
    for (const auto& [id, offer] : section.Data()["games"].Entries())
        if (const auto record = GameOfferCommon::FromDictionary(id, offer))
            offers.push_back(*record);
    return offers;
}

} // namespace

void CorvaneOfferGroup::Read(const JsonPrefs& section)
{
    GamesOffers = GetListOrEmpty(section);
}
