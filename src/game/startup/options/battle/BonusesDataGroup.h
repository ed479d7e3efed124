#pragma once

#include "game/startup/hub/BonusAmounts.h"
#include "game/startup/options/SectionGroup.h"

#include <optional>

/// How often a battle's bonuses appear, and how much they hold.
class BonusesDataGroup : public SectionGroupOf<BonusesDataGroup> {
public:
    BonusesDataGroup() : SectionGroupOf("BonusesData", Need::Unchecked) {}

    BonusChances BonusChancesData;
    std::optional<BonusAmounts> BonusAmountsData;
    int SilverAmountDivider = 0;

private:
    void Read(const JsonPrefs& section) override;
};
