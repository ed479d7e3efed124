#include "game/shop/prices/DiscountInfo.h"

#include "engine/base/Numbers.h"
#include "game/core/json/JsonPrefs.h"
#include "game/startup/GameData.h"

#include <algorithm>

DiscountInfo::DiscountInfo(const JsonPrefs& discount)
    : percent(discount.ValueInt("discount", -1)), endTime(discount.ValueDouble("endTime", -1)), wasActive(IsActive())
{
}

std::int64_t DiscountInfo::DiscountTimeRemain() const
{
    return ToLong(endTime - GameData::CorrectedCurrentTimeStamp());
}

Price DiscountInfo::GetDiscountPrice(const Price& price) const
{
    // Every step in single precision: doubles would make large amounts differ by one from the server's.
    const float amount = static_cast<float>(price.value);
    const float change = static_cast<float>(percent) / -100.f * amount;
    return {std::max(0, CeilToInt(amount + change)), price.currency};
}
