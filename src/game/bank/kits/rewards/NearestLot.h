#pragma once

#include "game/bank/products/CorvaneProduct.h"

#include <memory>
#include <string>
#include <vector>

/// The bank's lot whose amount is nearest to a reward, whose picture then stands for that reward.
namespace NearestLot {

using Products = std::vector<std::shared_ptr<const CorvaneProduct>>;

/// The catalogue's active products of the type that have a price, dearest first.
Products ActiveProducts(CorvaneProduct::ProductType type);

/// The nearest product's own picture, or else "gold_1" and the like, by its place among the products; on equal
/// distance the dearer one. Empty without products.
std::string SpriteName(const Products& dearestFirst, int amount);

} // namespace NearestLot
