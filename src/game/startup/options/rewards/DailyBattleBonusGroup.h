#pragma once

#include "game/rewards/entities/EntityCommon.h"
#include "game/startup/options/SectionGroup.h"

#include <vector>

/// One day of the daily battle bonus.
struct DailyBattleBonusInfo {
    explicit DailyBattleBonusInfo(const Value& dictionary);

    int Day = 0; ///< From 1.
    BgColorType BgType = BgColorType::none;
    EntityVipWithAdsCommon Entity;
};

/// The days of the daily battle bonus. Set only once it has "days".
class DailyBattleBonusGroup : public SectionGroupOf<DailyBattleBonusGroup> {
public:
    DailyBattleBonusGroup() : SectionGroupOf("DailyBattleBonus", Need::Quiet) {}

    std::vector<DailyBattleBonusInfo> DailyBattleBonusInfos;

private:
    void Read(const JsonPrefs& section) override;
    bool IsComplete(const JsonPrefs& section) const override { return section.Contains("days"); }
};
