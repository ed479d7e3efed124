/*
 * Writes a price with its currency's text behind it, or with the dollar sign in front.
 */
#include "game/social/networks/SocialPrice.h"

#include "engine/base/Format.h"

using namespace engine;

std::string SocialPrice::PriceString() const
{
    // In the order of SocialCurrency, whose number is the index.
    constexpr const char* CURRENCY_TEXTS[] = {"мэйликов", "ОК", "голосов", "$"};
    return Format(currency == SocialCurrency::Dollar ? "{1}{0}" : "{0} {1}", value,
                  ItemAt(CURRENCY_TEXTS, EnumNumber(currency)));
}
