/*
 * Builds the offers from their entries, with the shared part read by the base constructor.
 */
#include "game/startup/options/offers/CommonOffer.h"

#include "engine/base/Text.h"

// Without "endTime" the offer gets -1, which marks that no end was given.
CommonOffer::CommonOffer(const JsonPrefs& entry)
    : endTime(entry.ValueDouble("endTime", -1)), id(entry.ValueString("id"))
{
}

std::optional<int> CommonOffer::IdInt() const
{
    // The digits are checked before parsing, so "-5" and "12a" both give none.
    return id.find_first_not_of("0123456789") == std::string::npos ? engine::Text::ParseInt(id) : std::nullopt;
}

CommonOfferDiscount::CommonOfferDiscount(const JsonPrefs& entry)
    : CommonOffer(entry), discount(entry.ValueInt("discount", -1))
{
}

DiscountVipOffer::DiscountVipOffer(const JsonPrefs& entry)
    : CommonOffer(entry), durationDiff(entry.ValueInt("durationDiff"))
{
}

DiscountBankOffer::DiscountBankOffer(const JsonPrefs& entry) : CommonOffer(entry), price(entry.ValuePrice("price")) {}
