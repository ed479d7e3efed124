#pragma once

#include "engine/value/Value.h"
#include "game/rewards/entities/EntityTypes.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// What `Entity` and `EntityCommon` read and show alike.
namespace RewardParts {

std::optional<SimplePrice> Money(const engine::Value& reward, std::string_view key, bool required);

/// The dictionary that describes the consumable, pattern or weapon. Null for other types, and, with a line in the log,
/// if it is missing.
engine::Value Item(const engine::Value& reward, EntityTypes type);

/// 0 if the key is absent. Throws if its value is no number.
int Number(const engine::Value& item, std::string_view key);

/// Empty where the money, or the consumable of the catalogue, is missing.
std::string AmountText(EntityTypes type, const std::optional<SimplePrice>& money, int amount, int lifetime);
std::string SpriteName(EntityTypes type, const std::optional<SimplePrice>& money, int id, std::string_view idFormat,
                       bool framed);

} // namespace RewardParts
