#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// An award for installing another of the studio's games.
struct GameOffer {
    static GameOffer fromDictionary(std::string id, const engine::Value& dictionary);

    bool enabled = false;
    std::string id;
    std::string name;
    std::string bundleId;
    std::string url;
    std::optional<Price> award;
};
