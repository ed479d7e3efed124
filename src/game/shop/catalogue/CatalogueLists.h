#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <vector>

/// The lists that many records of the catalogue hold. What is no list is empty, and an item of the wrong kind throws.
namespace CatalogueLists {

std::vector<float> Floats(const engine::Value& list);
std::vector<Price> Prices(const engine::Value& list);

} // namespace CatalogueLists
