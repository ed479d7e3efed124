/*
 * Loads the matchmaker rules and draws from them the group in which a player will fight.
 * SelectMatchmakerRule picks a rule by experience, CalcGroupPriority turns it into one weight per
 * room level, and GetMatchmakingGroup makes the weighted draw. Along the way it sets the shared
 * bot weights in BotDispatcher, so a draw affects more than its return value. Being in a squad
 * raises both the group and the battle count to the squad's highest.
 */
#include "game/matchmaking/MatchMaker.h"

#include "game/bots/BotDispatcher.h"
#include "game/core/tools/Chance.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

int HighestGroupOfCatalogue()
{
    int highest = 0;
    for (const auto& unit : ShopItemPool<VehicleInfo>::Items())
        highest = std::max(highest, unit->vehicleGroup);
    return highest;
}

void UseBotWeights(const MatchmakerRule& rule, int delta)
{
    // A delta without an entry leaves the previous weights in force.
    if (const auto* weights = rule.botTypeChances.Find(delta))
        BotDispatcher::botTypePriorities = *weights;
}

} // namespace

void MatchMaker::Construct(Ref<ProfileInfo> profileInfo)
{
    profile = profileInfo;
    instance = this;
}

void MatchMaker::SetMatchmakerRules(const Value& rules)
{
    if (!rules.IsList())
        return Logger::Error("No matchmaker rules loaded!");
    matchmakerRules.clear();
    for (const Value& rule : rules.Items())
        matchmakerRules.push_back(MatchmakerRule::FromDictionary(rule));
}

const MatchmakerRule& MatchMaker::SelectMatchmakerRule() const
{
    const int battles = std::max(profile->vehicleUpgrades.At(profile->CurrentVehicle())->battlesCount,
                                 SquadFacade::InSquad() ? SquadFacade::GetMaxBattlesCountInSquad() : 0);
    // The first limit above the count wins, so the rules must come in ascending order. With limits
    // 10 and 50, 9 battles take the first rule, 10 the second, and 50 or more fall back to the
    // last. The list must not be empty.
    const auto rule =
        std::ranges::find_if(matchmakerRules, [=](const auto& each) { return battles < each.battlesLimit; });
    return rule != matchmakerRules.end() ? *rule : ItemAt(matchmakerRules, CountOf(matchmakerRules) - 1);
}

int MatchMaker::CalcGroupPriority(const MatchmakerRule& rule, int ownGroup, int roomLevel)
{
    const int weights[] = {rule.beforeLastChance, rule.lastChance, rule.normalChance, rule.nextChance,
                           rule.afterNextChance};
    // The delta is shifted to start at index 0. If the lowest delta is -2, own group 5 and room
    // level 6 give index 3, nextChance; level 9 gives 6, outside the table, and so weight 0.
    const int index = roomLevel - ownGroup - MatchmakerRule::BEFORE_PREVIOUS_GROUP_DELTA;
    return HasIndex(weights, index) ? weights[index] : 0;
}

int MatchMaker::GetMatchmakingGroup(int vehicleGroup)
{
    const int ownGroup = std::max(vehicleGroup, SquadFacade::InSquad() ? SquadFacade::GetMaxGroupLevelInSquad() : 0);
    // These weights serve the early returns below; a normal draw replaces them if its rule has an
    // entry.
    if (!matchmakerRules.empty())
        UseBotWeights(matchmakerRules.front(), MatchmakerRule::BEFORE_PREVIOUS_GROUP_DELTA);
    if (ownGroup == SANDBOX_VEHICLE_GROUP && profile->Level() <= GameData::playerSandboxLevel)
        return SANDBOX_MATCHMAKING_GROUP;
    if (matchmakerRules.empty())
        return ownGroup;

    const MatchmakerRule& currentRule = SelectMatchmakerRule();
    std::vector<int> weights;
    // Levels start at 1 and the indices of weights at 0, hence the 1 added after the draw. The top
    // goes beyond the catalogue so that its highest group can also draw the levels above it.
    for (int level = 1, top = HighestGroupOfCatalogue() + MatchmakerRule::AFTER_NEXT_GROUP_DELTA; level <= top; ++level)
        weights.push_back(CalcGroupPriority(currentRule, ownGroup, level));
    const int roomLevel = MiscToolsCommon::GetRandomIndex(weights) + 1;

    // The reverse of the delta that drew the room: above his own group a player meets the gentler bots.
    UseBotWeights(currentRule, ownGroup - roomLevel);
    return roomLevel;
}

std::string MatchMaker::GetCorrectCountryForTeam(const std::string& countryCode) const
{
    if (GameData::Mode() != GameMode::Team)
        return "";
    return IfCountryIsSpecial(countryCode) ? countryCode : REGULAR_TEAM_COUNTRY_SYMBOL;
}
