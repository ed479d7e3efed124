#pragma once

#include "game/Engine.h"

class DailyBattleBonusGroup;
class ProfileInfo;
struct DailyBattleBonusInfo;

/// Whether today's daily battle bonus, and its advert bonus, can be taken.
class DailyBattleBonusModel {
public:
    DailyBattleBonusModel(const DailyBattleBonusGroup& options, const ProfileInfo& profile)
        : options(options), profile(profile)
    {
    }

    bool IsDailyBonusAvailable() const;
    /// False for a day outside the calendar, which the drawer's button can open too.
    bool IsAdsBonusAvailable() const;
    /// Null outside the calendar.
    const DailyBattleBonusInfo* CurrentDay() const;

private:
    const DailyBattleBonusGroup& options;
    const ProfileInfo& profile;
};
