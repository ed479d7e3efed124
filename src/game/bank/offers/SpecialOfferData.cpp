/*
 * Turns a raw list entry into a record with a default for each missing key, and computes
 * discounted prices. The price functions cut fractions instead of rounding, and they differ in
 * precision and clamping, so one cannot stand in for another.
 */
#include "game/bank/offers/SpecialOfferData.h"

#include "engine/value/Value.h"

#include <algorithm>

SpecialOfferData SpecialOfferData::FromEntry(const engine::Value& entry)
{
    SpecialOfferData record;
    const engine::Value& id = entry["id"];
    // A numeric ID fills both Id and CorvaneKey, while a textual one leaves Id at -1 and is kept
    // only as the key.
    if (id.IsNumber())
        record.Id = id.ToInt().value_or(-1);
    if (!id.IsNull())
        record.CorvaneKey = id.ToString();
    record.Discount = entry["discount"].IntOr(-1);
    record.DurationDiff = entry["durationDiff"].IntOr(0);
    record.EndTime = entry["endTime"].DoubleOr(-1);
    return record;
}

namespace OfferPrices {

int ShownDiscount(int discount)
{
    return std::clamp(discount, 0, 100);
}

int UnitPrice(int amount, int discount)
{
    const double share = 1.0 + ShownDiscount(discount) * -0.01;
    const double price = amount * share;
    return static_cast<int>(price);
}

int BodykitPrice(int amount, int discount)
{
    const float share = 1.0f + static_cast<float>(ShownDiscount(discount)) * -0.01f;
    const float price = static_cast<float>(amount) * share;
    return static_cast<int>(price);
}

::Price OrderingPrice(const ::Price& price, int discount)
{
    // The discount is not clamped here: with -1 the share is 1.01, so a price of 100 is ordered as
    // 101.
    const float share = 1.0f + static_cast<float>(discount) * -0.01f;
    const float amount = static_cast<float>(price.value) * share;
    return {static_cast<int>(amount), price.currency};
}

} // namespace OfferPrices
