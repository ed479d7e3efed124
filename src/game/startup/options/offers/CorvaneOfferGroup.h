#pragma once

#include "game/services/offers/GameOfferCommon.h"
#include "game/startup/options/SectionGroup.h"

#include <vector>

/// The awards for installing the studio's other games.
class CorvaneOfferGroup : public SectionGroupOf<CorvaneOfferGroup> {
public:
    CorvaneOfferGroup() : SectionGroupOf("CorvaneOffer", Need::Quiet) {}

    std::vector<GameOfferCommon> GamesOffers;

private:
    void Read(const JsonPrefs& section) override;
};
