/*
 * Reads the matchmaking rules and the special countries. Each rule holds four tables of chances,
 * one general and one for each kind of bot, filled from flat keys of the same object.
 */
#include "game/startup/options/battle/MatchmakerSettingsGroup.h"

#include "engine/base/Text.h"
#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

// Joins prefix and enum name into a key: "targetBot" and lastRoomChance give
// "targetBotLastRoomChance", and an empty prefix leaves "lastRoomChance". Renaming an enum value
// therefore changes the key that is read.
MatchmakerRuleCommon::Chances GetChancesDict(const JsonPrefs& rule, const std::string& prefix)
{
    MatchmakerRuleCommon::Chances chances;
    for (const BotChanceKey key : EnumValues<BotChanceKey>()) {
        const std::string name = EnumName(key);
        chances.Add(key,
                    rule.ValueInt(prefix.empty() ? name : prefix + Text::Upper(name.substr(0, 1)) + name.substr(1)));
    }
    return chances;
}

} // namespace

void MatchmakerSettingsGroup::Read(const JsonPrefs& section)
{
    // Without its key, each member keeps its old content.
    if (section.Contains("rules"))
        MatchmakerRules = SectionLists::Records<MatchmakerRuleCommon>(section.Value("rules"), Entries::ObjectsOrNull);
    if (section.Contains("specialCountries")) {
        const auto countries = SectionLists::Texts(section.Value("specialCountries"));
        // The set drops duplicates and sorts the names.
        SpecialCountries = std::set(countries.begin(), countries.end());
    }
}

MatchmakerRuleCommon::MatchmakerRuleCommon(const JsonPrefs& rule)
    : BattlesLimit(rule.ValueInt("battlesLimit")),
      RoomChances(GetChancesDict(rule, "")),
      TargetBotRoomChances(GetChancesDict(rule, "targetBot")),
      FighterBotRoomChances(GetChancesDict(rule, "fighterBot")),
      AgressorBotRoomChances(GetChancesDict(rule, "agressorBot"))
{
}
