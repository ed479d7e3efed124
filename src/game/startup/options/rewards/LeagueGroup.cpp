#include "game/startup/options/rewards/LeagueGroup.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

void LeagueGroup::Read(const JsonPrefs& section)
{
    IsEnabled = section.ValueBool("isEnabled");
    PlayerLeagues = SectionLists::Records<LeagueModelCommon>(section.Value("playerLeagues"), Entries::Objects);
    ClanLeagues = SectionLists::Records<LeagueModelCommon>(section.Value("clanLeagues"), Entries::Objects);
}

LeagueModelCommon::LeagueModelCommon(const Value& dictionary)
    : League(CollectionExtensions::ExtractOrDefault(dictionary, "league", ::League::None)),
      MinExperience(CollectionExtensions::ExtractOrDefault<std::uint64_t>(dictionary, "minExperience")),
      MaxExperience(CollectionExtensions::ExtractOrDefault<std::uint64_t>(dictionary, "maxExperience"))
{
    if (dictionary.Has("award"))
        Award = Price::FromDictionary(dictionary["award"]);
}
