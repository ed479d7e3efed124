#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(PriceCurrency, Silver, Gold);

/// An amount of money in whole units of one currency.
struct Price {
    Price() = default;
    Price(int value, PriceCurrency currency) : value(value), currency(currency) {}

    explicit operator bool() const { return value != 0; }
    bool operator==(const Price&) const = default;

    int value = 0;
    PriceCurrency currency = PriceCurrency::Silver;
};
