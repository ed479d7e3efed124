#pragma once

#include "engine/value/Value.h"
#include "game/rewards/entities/EntityTypes.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// The reward of a sector of the wheel. Unlike `EntityCommon` it is money unless told otherwise, has no default price,
/// names its sprites with two digits, and looks its consumable up as it is read: main thread only.
class Entity {
public:
    explicit Entity(const engine::Value& dictionary);

    std::optional<::Price> Price() const;
    std::string Text() const;
    std::string GetSprite(bool useConsumableSpriteWithFrame) const;

    EntityTypes type = EntityTypes::money;
    int id = 0;
    int amount = 0;
    float lifeTime = 0; ///< Seconds.
    std::optional<SimplePrice> price;
    BgColorType bgType = BgColorType::none;
};
