#include "game/startup/options/rewards/DailyBattleBonusGroup.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

void DailyBattleBonusGroup::Read(const JsonPrefs& section)
{
    DailyBattleBonusInfos = SectionLists::Records<DailyBattleBonusInfo>(section.Value("days"), Entries::Objects);
}

DailyBattleBonusInfo::DailyBattleBonusInfo(const Value& dictionary) : Entity(dictionary)
{
    CollectionExtensions::Extract(dictionary, "day", Day);
    CollectionExtensions::Extract(dictionary, "backColor", BgType);
}
