#include "game/startup/options/rewards/WheelOfFortuneGroup.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

void WheelOfFortuneGroup::Read(const JsonPrefs& section)
{
    RoulettItems = SectionLists::Records<RoulettItemInfoCommon>(section.Value("sectors"), Entries::Objects);
    if (section.Contains("attempts"))
        RoulettAttemptsCount = section.ValueInt("attempts");
}

RoulettItemInfoCommon::RoulettItemInfoCommon(const Value& dictionary) : Entity(dictionary)
{
    CollectionExtensions::Extract(dictionary, "sector", Sector);
    CollectionExtensions::Extract(dictionary, "chance", Chance);
    CollectionExtensions::Extract(dictionary, "backColor", BgColorType, false);
}
