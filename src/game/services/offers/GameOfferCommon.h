#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// A `GameOffer` as the options model keeps it.
struct GameOfferCommon {
    /// None without a "price" in a known currency.
    static std::optional<GameOfferCommon> FromDictionary(std::string id, const engine::Value& dictionary);

    bool Enabled = false;
    std::string Id;
    std::string Name;
    std::string BundleId;
    std::string Url;
    Price Award;
};
