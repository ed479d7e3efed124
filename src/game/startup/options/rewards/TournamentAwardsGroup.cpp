#include "game/startup/options/rewards/TournamentAwardsGroup.h"

#include "engine/base/Text.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

TournamentAwardsGroup::AwardsByArea GetWeeklyAwardsOrEmpty(const JsonPrefs& section)
{
    TournamentAwardsGroup::AwardsByArea awards;
    for (const WeeklyAwardsArea area : EnumValues<WeeklyAwardsArea>()) {
        for (const Value& entry : section.Data()[Text::Lower(EnumName(area))].Items()) {
            SectionLists::Check(entry, Entries::ObjectsOrNull);
            awards[area].emplace_back(area, JsonPrefs(entry));
        }
    }
    return awards;
}

} // namespace

void TournamentAwardsGroup::Read(const JsonPrefs& section)
{
    TournamentAwardsJSONPrefs = section;
    WeeklyAwards = GetWeeklyAwardsOrEmpty(section);
    WeeklyTournamentEndTime = section.ValueLong("endTime");
}

WeeklyAwardCommon::WeeklyAwardCommon(WeeklyAwardsArea area, const JsonPrefs& award)
    : Area(area), Place(award.ValueInt("place")), AreaName(award.ValueString("name")), Award(award.ValuePrice("price"))
{
}
