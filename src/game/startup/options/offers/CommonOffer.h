/*
 * Defines the offers for the different kinds of item. All share an end time and a text id, and add
 * a discount, a duration or a price. Each is built from a reader over one entry.
 */
#pragma once

#include "game/core/json/JsonPrefs.h"

#include <optional>
#include <string>

/// A timed special offer for one item.
struct CommonOffer {
    explicit CommonOffer(const JsonPrefs& entry);

    // Refers into the offer, so it must not be kept longer than the offer lives.
    const std::string& IdString() const { return id; }

    /// None unless the id consists of digits alone.
    std::optional<int> IdInt() const;

    double endTime; ///< Unix time, or -1.
    std::string id;
};

struct CommonOfferDiscount : CommonOffer {
    explicit CommonOfferDiscount(const JsonPrefs& entry);

    int discount; ///< Per cent, or -1.
};

struct DiscountVipOffer : CommonOffer {
    explicit DiscountVipOffer(const JsonPrefs& entry);

    int durationDiff;
};

struct DiscountBankOffer : CommonOffer {
    explicit DiscountBankOffer(const JsonPrefs& entry);

    // May be empty, so test it before use.
    std::optional<Price> price;
};

// Like the four types below, it adds no data, but being a type of its own keeps its list apart
// from the others.
struct DiscountTankOffer : CommonOfferDiscount {
    using CommonOfferDiscount::CommonOfferDiscount;
};

struct DiscountDecalOffer : CommonOfferDiscount {
    using CommonOfferDiscount::CommonOfferDiscount;
};

struct DiscountPatternOffer : CommonOfferDiscount {
    using CommonOfferDiscount::CommonOfferDiscount;
};

struct DiscountCrewOffer : CommonOfferDiscount {
    using CommonOfferDiscount::CommonOfferDiscount;
};

struct DiscountDecorationOffer : CommonOfferDiscount {
    using CommonOfferDiscount::CommonOfferDiscount;
};
