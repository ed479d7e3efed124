/*
 * Charges a wait at the rate per minute of the band it falls in.
 */
#include "game/customisation/upgrades/QuickDelivery.h"

#include "engine/base/Numbers.h"
#include "game/Engine.h"

#include <algorithm>

int QuickDelivery::GoldPrice(float minutes, std::span<const float> bandMinutes, std::span<const float> bandPrices)
{
    const auto priceInBand = [&](int band) { return ItemAt(bandPrices, band) / ItemAt(bandMinutes, band) * minutes; };
    const int lastBand = CountOf(bandMinutes) - 1;
    // Bands before the last round up to at least 1: at 5 gold for 10 minutes, 3 minutes come to
    // 1.5 and cost 2.
    for (int band = 0; band < lastBand; ++band)
        if (minutes <= bandMinutes[band])
            return std::max(1, CeilToInt(priceInBand(band)));
    return RoundToInt(priceInBand(lastBand));
}
