#pragma once

#include "game/startup/options/SectionGroup.h"
#include "game/startup/options/offers/CommonOffer.h"

#include <cstdint>
#include <string>
#include <vector>

/// The timed special offers, and the holiday that they are for.
class DiscountOfferItemsGroup : public SectionGroupOf<DiscountOfferItemsGroup> {
public:
    DiscountOfferItemsGroup() : SectionGroupOf("DiscountOfferItems", Need::Optional) {}

    std::vector<DiscountVipOffer> VipsOffersList;
    std::vector<DiscountBankOffer> BankOffersList;
    std::vector<DiscountTankOffer> TankOffersList;
    std::vector<DiscountDecalOffer> DecalOffersList;
    std::vector<DiscountPatternOffer> PatternOffersList;
    std::vector<DiscountCrewOffer> CrewOffersList;
    std::vector<DiscountDecorationOffer> DecorationOffersList;
    std::int64_t OffersEndTime = 0; ///< Unix time.
    bool IsBlackFriday = false;
    bool IsNewYear = false;
    std::string Holiday;

private:
    void Read(const JsonPrefs& section) override;
};
