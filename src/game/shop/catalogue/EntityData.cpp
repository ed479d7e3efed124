/*
 * Answers a shop's questions about an item from its common record, the player's profile and an
 * optional discount.
 */
#include "game/shop/catalogue/EntityData.h"

#include "game/server/ProfileInfo.h"

EntityData::EntityData(const JsonPrefs& entry) : common(entry), directInAppData(::DirectInAppData::CreateOrNull(entry))
{
}

bool EntityData::LockCondition() const
{
    return ProfileInfo::Instance()->Level() < AvailabilityLevel();
}

bool EntityData::VipCondition() const
{
    return !IsForVip() || ProfileInfo::Instance()->IsPlayerVIP();
}

bool EntityData::IsAvailableByLevel() const
{
    // Equal levels fail both tests: at player level 5, an item of level 5 is not locked by
    // `LockCondition`, yet counts as available here only from level 6.
    return AvailabilityLevel() < ProfileInfo::Instance()->Level();
}

std::optional<Price> EntityData::Discounted(std::optional<::Price> price) const
{
    return price && discount && discount->IsActive() ? discount->GetDiscountPrice(*price) : price;
}
