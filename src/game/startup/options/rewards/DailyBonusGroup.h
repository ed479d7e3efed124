#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <optional>

/// The calendar of the daily bonus.
struct DailyBonusData {
    /// Throws on a day that is there twice.
    explicit DailyBonusData(const ValueList& days);

    int DailyBonusDaysCount = 0;
    OrderedMap<int, std::optional<Price>> DailyBonusesDict; ///< By the number of the day.
};

/// The bonuses for coming back day after day.
class DailyBonusGroup : public SectionGroupOf<DailyBonusGroup> {
public:
    DailyBonusGroup() : SectionGroupOf("DailyBonus", Need::Quiet) {}

    std::optional<::DailyBonusData> DailyBonusData;

private:
    void Read(const JsonPrefs& section) override;
};
