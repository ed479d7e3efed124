/*
 * Answers what today offers by joining the profile's day number and flags with the calendar entry
 * that CurrentDay finds.
 */
#include "game/rewards/bonuses/DailyBattleBonusModel.h"

#include "game/server/ProfileInfo.h"
#include "game/startup/options/rewards/DailyBattleBonusGroup.h"

bool DailyBattleBonusModel::IsDailyBonusAvailable() const
{
    return profile.isDailyBonusAvailable;
}

const DailyBattleBonusInfo* DailyBattleBonusModel::CurrentDay() const
{
    // The profile counts days from 1: day 0 gives -1 and, in a 30-day calendar, day 31 gives 30,
    // and both return null.
    const int index = profile.dailyBonusDay - 1;
    if (index < 0 || index >= std::ssize(options.DailyBattleBonusInfos))
        return nullptr;
    return &options.DailyBattleBonusInfos[static_cast<std::size_t>(index)];
}

bool DailyBattleBonusModel::IsAdsBonusAvailable() const
{
    const DailyBattleBonusInfo* day = CurrentDay();
    if (!day)
        return false;
    const auto& entity = day->Entity;
    const auto& advertPrice = entity.AdsSimplePrice();
    // One non-zero amount, lifetime or price is enough to count as an offer.
    const bool offersAdvert =
        entity.AdsAmount() != 0 || entity.AdsLifetime() != 0 || (advertPrice && advertPrice->value != 0);
    return offersAdvert && profile.isDailyAdsBonusAvailable;
}
