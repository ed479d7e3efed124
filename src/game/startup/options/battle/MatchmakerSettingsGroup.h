#pragma once

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <set>
#include <string>
#include <vector>

NAMED_ENUM(BotChanceKey, beforeLastRoomChance, lastRoomChance, normalRoomChance, nextRoomChance, afterNextRoomChance);

/// The chances of each kind of room, for players up to a number of battles.
struct MatchmakerRuleCommon {
    /// Has every key.
    using Chances = OrderedMap<BotChanceKey, int>;

    explicit MatchmakerRuleCommon(const JsonPrefs& rule);

    int BattlesLimit;
    Chances RoomChances;
    Chances TargetBotRoomChances;
    Chances FighterBotRoomChances;
    Chances AgressorBotRoomChances;
};

/// The rules by which players and bots are put into rooms.
class MatchmakerSettingsGroup : public SectionGroupOf<MatchmakerSettingsGroup> {
public:
    MatchmakerSettingsGroup() : SectionGroupOf("MatchmakerSettings", Need::Required) {}

    std::vector<MatchmakerRuleCommon> MatchmakerRules;
    std::set<std::string> SpecialCountries;

private:
    void Read(const JsonPrefs& section) override;
};
