#pragma once

#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

class JsonPrefs;

/// What every entry of the catalogue has. The records that derive from it are the options model's view of the
/// catalogue: they are made on its worker thread, and never change.
struct EntityDataCommon {
    /// Throws if the "price" has no known currency.
    explicit EntityDataCommon(const JsonPrefs& entry);

    int id = 0;
    int availabilityLevel = 0;
    int position = 0;
    bool isHidden = false;
    bool isVip = false;
    bool isComingSoon = false;
    bool isSpecial = false;
    std::optional<std::string> innapId;
    std::optional<Price> price;
};
