// What the client holds of the player's profile, for scripts that compare it with the server's.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/value/Json.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewUpgrades.h"
#include "game/server/ProfileInfo.h"

#include <ranges>

namespace app {
namespace {

using namespace engine;

/// The hired crews as the server keeps them; none for a crew that serves every unit.
Value DescribeCrews(const ProfileInfo& profile)
{
    ValueList crews;
    if (!profile.crewUpgrades)
        return crews;
    for (const std::shared_ptr<CrewUpgrades>& crew : *profile.crewUpgrades | std::views::values) {
        crews.push_back(ValueDictionary{{"crewId", crew->CrewId},
                                        {"tankId", crew->UnitId == CrewKey::EMPTY_ID ? Value() : Value(crew->UnitId)},
                                        {"level", crew->Level},
                                        {"awaitedLevel", crew->AwaitedLevel}});
    }
    return crews;
}

/// Today's daily battle bonus and the wheel's attempts and held sector, as the server sends them.
ValueDictionary DescribeRewards(const ProfileInfo& profile)
{
    ValueDictionary wheel;
    for (const auto& [key, value] : profile.roulettParams)
        wheel.Set(key, value);
    return ValueDictionary{{"DailyBattleBonus", ValueDictionary{{"day", profile.dailyBonusDay},
                                                                {"missed", profile.dailyBonusMissed},
                                                                {"isAvailable", profile.isDailyBonusAvailable}}},
                           {"WheelOfFortune", std::move(wheel)}};
}

/// The balances, the goods, the VIP time, the crews, the tutorials and the daily rewards, named as the server names
/// them.
Value DescribeProfile(const ProfileInfo& profile)
{
    ValueDictionary units;
    for (const auto& [id, upgrades] : profile.vehicleUpgrades)
        units.Set(std::to_string(id), upgrades->ToDictionary());
    ValueDictionary consumables;
    for (const auto& [id, count] : profile.consumableInventory)
        consumables.Set(std::to_string(id), count);
    ValueDictionary tutorials;
    for (const auto& [tutorial, isDone] : profile.accomplishedTutorials)
        tutorials.Set(EnumName(tutorial), isDone);
    return ValueDictionary{{"playerId", profile.profileId},
                           {"Gold", profile.Gold()},
                           {"Silver", profile.Silver()},
                           {"Experience", profile.Experience()},
                           {"VipExpiration", profile.VipExpirationDate()},
                           {"Crews", DescribeCrews(profile)},
                           {"Tanks", std::move(units)},
                           {"Consumables", std::move(consumables)},
                           {"CompletedTutorials", std::move(tutorials)},
                           {"TutorialIndex", profile.TutorialIndex()},
                           {"Rewards", DescribeRewards(profile)}};
}

/// `profile` prints `profile {...}` on one line, or `profile not loaded` while there is none from the server yet.
const StepDefinition PROFILE("profile", [](ScriptLine&) {
    return Do([] {
        const Ref<ProfileInfo> profile = ProfileInfo::Instance();
        if (!profile || !profile->isAccomplishedTutorialsLoaded)
            return PrintLine("profile not loaded");
        PrintLine("profile " + Json::Write(DescribeProfile(*profile)));
    });
});

} // namespace
} // namespace app
