#pragma once

#include "engine/base/Enum.h"

#include <string>

namespace engine {
class Value;
}

NAMED_ENUM(PriceCurrency, Silver, Gold);

/// An amount of money in whole units of one currency.
struct Price {
    Price() = default;
    Price(int value, PriceCurrency currency) : value(value), currency(currency) {}

    /// Throws without a known "currency".
    static Price FromDictionary(const engine::Value& dictionary);
    engine::Value ToDictionary() const;
    std::string ToString() const;

    std::string SpriteName() const;

    /// The amount as every price label shows it: in groups of digits, by the game's culture.
    std::string LocalizedValue() const;
    std::string ValueFormat_N0() const { return LocalizedValue(); }

    explicit operator bool() const { return value != 0; }
    bool operator==(const Price&) const = default;

    int value = 0;
    PriceCurrency currency = PriceCurrency::Silver;
};

/// The money inside rewards and consumables, which is read more leniently than a `Price`.
struct SimplePrice {
    SimplePrice() = default;
    SimplePrice(int value, PriceCurrency currency) : currency(currency), value(value) {}

    /// What is missing, the dictionary included, is 0 and silver.
    static SimplePrice FromDictionary(const engine::Value& dictionary);
    Price ToPrice() const { return {value, currency}; }

    bool operator==(const SimplePrice&) const = default;

    PriceCurrency currency = PriceCurrency::Silver;
    int value = 0;
};
