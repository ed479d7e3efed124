#pragma once

#include "engine/base/Enum.h"

#include <string>

NAMED_ENUM(SocialCurrency, Mailik, Ok, Vote, Dollar);

/// A price in a social network's own currency.
struct SocialPrice {
    std::string PriceString() const;

    float value = 0;
    SocialCurrency currency = SocialCurrency::Dollar;
};

/// An item on sale through a network.
struct SocialGoods {
    std::string id;
    std::string name;
    SocialPrice price;
};
