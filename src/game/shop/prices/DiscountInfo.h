#pragma once

#include "game/shop/prices/Price.h"

#include <cstdint>

class JsonPrefs;

/// A percentage off one entry of the catalogue, for a limited time. It reads the game's clock: main thread only.
class DiscountInfo {
public:
    explicit DiscountInfo(const JsonPrefs& discount);

    int Value() const { return percent; }
    double EndTime() const { return endTime; } ///< Unix time.
    std::int64_t DiscountTimeRemain() const;
    bool IsActive() const { return DiscountTimeRemain() >= 1 && percent > 0; }

    /// The owner of the discount keeps this up to date.
    bool LastCheckDiscountState() const { return wasActive; }
    void SetLastCheckDiscountState(bool active) { wasActive = active; }
    bool IsStateChanged() const { return IsActive() != wasActive; }

    /// Rounds up, as the server does for crews. The special offers round down, and must not use it.
    Price GetDiscountPrice(const Price& price) const;

private:
    int percent;
    double endTime;
    bool wasActive;
};
