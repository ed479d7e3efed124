#pragma once

#include <span>

namespace QuickDelivery {

/// The gold that ends a delivery with `minutes` to go. Band i reaches up to `bandMinutes[i]`, and the whole of it costs
/// `bandPrices[i]`; the last band has no end. Throws if the tables are too short.
int GoldPrice(float minutes, std::span<const float> bandMinutes, std::span<const float> bandPrices);

} // namespace QuickDelivery
