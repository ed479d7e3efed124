#include "game/startup/options/rewards/DailyBonusGroup.h"

void DailyBonusGroup::Read(const JsonPrefs& section)
{
    DailyBonusData = ::DailyBonusData(section.Data().Items());
}

DailyBonusData::DailyBonusData(const ValueList& days) : DailyBonusDaysCount(static_cast<int>(days.size()))
{
    for (const Value& entry : days) {
        const JsonPrefs day(entry);
        DailyBonusesDict.Add(day.ValueInt("day"), day.ValuePrice("price"));
    }
}
