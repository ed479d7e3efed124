/*
 * Reads the discount offers, one list for each kind of item, and then the end time and holiday
 * marks they share. Each read replaces the lists as a whole.
 */
#include "game/startup/options/offers/DiscountOfferItemsGroup.h"

#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

// Lets every kind of entry through unchecked, and Records wraps each in a JsonPrefs, from which
// the offer types are built.
template <class Offer>
std::vector<Offer> GetTypeOffersListOrEmpty(const JsonPrefs& section, std::string_view key)
{
    return SectionLists::Records<Offer>(section.Value(key), Entries::Any);
}

} // namespace

void DiscountOfferItemsGroup::Read(const JsonPrefs& section)
{
    VipsOffersList = GetTypeOffersListOrEmpty<DiscountVipOffer>(section, "VIPOffers");
    BankOffersList = GetTypeOffersListOrEmpty<DiscountBankOffer>(section, "BankOffers");
    TankOffersList = GetTypeOffersListOrEmpty<DiscountTankOffer>(section, "TankOffers");
    DecalOffersList = GetTypeOffersListOrEmpty<DiscountDecalOffer>(section, "DecalOffers");
    PatternOffersList = GetTypeOffersListOrEmpty<DiscountPatternOffer>(section, "PatternOffers");
    CrewOffersList = GetTypeOffersListOrEmpty<DiscountCrewOffer>(section, "CrewOffers");
    DecorationOffersList = GetTypeOffersListOrEmpty<DiscountDecorationOffer>(section, "DecorationOffers");
    // Keeps the earlier end time if the key is absent, unlike the marks below.
    OffersEndTime = section.ValueLong("endTime", OffersEndTime);
    IsBlackFriday = section.ValueBool("isBlackFriday");
    IsNewYear = section.ValueBool("isNewYear");
    // Without the key this is the text "none", not an empty string.
    Holiday = section.ValueString("holiday", "none");
}
