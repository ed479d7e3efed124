#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// An award for installing another of the studio's games.
struct GameOffer {
    /// None, with a line in the log, without a "price" in a known currency.
    static std::optional<GameOffer> fromDictionary(std::string id, const engine::Value& dictionary);

    bool enabled = false;
    std::string id;
    std::string name;
    std::string bundleId;
    std::string url;
    Price award;
};
