// The totals over all of the player's battles, which his profile stores.

#include "engine/base/Format.h"
#include "engine/value/Json.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/json/Conversion.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

namespace {

/// Each total with the counter of a battle that is added to it.
constexpr std::pair<std::string_view, std::string_view> SUMS[] = {
    {"TotalEarnedGold", "EarnedGold"},
    {"TotalEarnedSilver", "EarnedSilver"},
    {"TotalEarnedExperience", "EarnedExperience"},
    {"TotalEarnedReloadSpeedBoosters", "EarnedReloadSpeedBoosters"},
    {"TotalEarnedMoveSpeedBoosters", "EarnedMoveSpeedBoosters"},
    {"TotalEarnedAttackBoosters", "EarnedAttackBoosters"},
    {"TotalEarnedHeals", "EarnedHeals"},
    {"TotalEarnedMines", "EarnedMines"},
    {"TotalShoots", "Shoots"},
    {"TotalHits", "Hits"},
    {"TotalShoots_SACLOS", "Shoots_SACLOS"},
    {"TotalHits_SACLOS", "Hits_SACLOS"},
    {"TotalShoots_IRCM", "Shoots_IRCM"},
    {"TotalGivenDemage", "GivenDamage"},
    {"TotalGivenDamage_SACLOS", "GivenDamage_SACLOS"},
    {"TotalDeaths", "Deaths"},
    {"TotalFrags", "Frags"},
    {"TotalMileage", "Mileage"},
    {"TotalEarnedFuel", "EarnedFuel"},
};

} // namespace

// The table is created with zeroes on first use and then lives as long as the program, until a
// stored profile replaces its contents.
BattleStatisticsManager::Counters& BattleStatisticsManager::OverallBattleStats()
{
    // clang-format off
    static Counters counters = Zeroed({
        "TotalEarnedReloadSpeedBoosters", "TotalEarnedMoveSpeedBoosters", "TotalEarnedAttackBoosters",
        "TotalEarnedHeals", "TotalEarnedMines", "TotalEarnedGold", "TotalEarnedSilver", "TotalEarnedExperience",
        "TotalShoots", "TotalHits", "TotalShoots_SACLOS", "TotalHits_SACLOS", "TotalShoots_IRCM", "TotalGivenDemage",
        "TotalGivenDamage_SACLOS", "TotalDeaths", "TotalFrags", "TotalMileage", "TotalEarnedFuel", "BattlesCount",
        "OverralAccuracy", "OverralAccuracy_SACLOS", "TotalPlayedTime", "MaxKillsInARow"});
    // clang-format on
    return counters;
}

// Each call adds the whole battle again, so it belongs once after a battle, when its counters are
// final.
void BattleStatisticsManager::CalcOverallBattleStatistics()
{
    for (const auto& [total, counter] : SUMS)
        AddDataToOverallBattleStats(total, counter);

    Counters& totals = OverallBattleStats();
    // Worked out from the new sums, so the loop above has to run first. An average of the battles'
    // percentages would differ: 1 hit of 1 and 0 of 9 make 10 per cent, not 50.
    totals.Set("OverralAccuracy", CalcOverallAccuracy(totals.At("TotalShoots"), totals.At("TotalHits")));
    totals.Set("OverralAccuracy_SACLOS",
               CalcOverallAccuracy(totals.At("TotalShoots_SACLOS"), totals.At("TotalHits_SACLOS")));
    AddDataToOverallBattleStats("TotalPlayedTime", "PlayedTime");

    // A record is compared, not summed: 5 in the totals and 3 in this battle leave 5.
    if (std::int64_t* longestSeries = totals.Find("MaxKillsInARow"))
        *longestSeries = std::max(*longestSeries, BattleStats().At("MaxKillsInARowPerBattle"));
    else
        totals.Set("MaxKillsInARow", 0);

    // A battle without a proper end isn't counted here, though its gold, shots and other sums have
    // been added above.
    if (BattleStats().At("ProperEndBattle") == 1)
        AddDataToOverallBattleStats("BattlesCount", 1, false);
}

void BattleStatisticsManager::AddDataToOverallBattleStats(std::string_view overallKey, std::string_view battleKey)
{
    std::int64_t& total = OverallBattleStats()[overallKey];
    // Wraps around at the limits of the 64-bit range, where plain signed addition would be
    // undefined.
    total = WrappingAdd(total, BattleStats().At(battleKey));
}

void BattleStatisticsManager::AddDataToOverallBattleStats(std::string_view overallKey, int value, bool replace)
{
    std::int64_t& total = OverallBattleStats()[overallKey];
    // With `replace` the old total is dropped; without it, 7 and a value of 1 make 8.
    total = replace ? value : WrappingAdd(total, std::int64_t{value});
}

std::int64_t BattleStatisticsManager::CalcOverallAccuracy(std::int64_t shots, std::int64_t hits)
{
    // Fewer than one shot gives 0, which also avoids dividing by zero. 2 hits from 3 shots are
    // 66.67, rounded to 67.
    return shots < 1 ? 0 : RoundToInt(static_cast<float>(hits) * 100 / static_cast<float>(shots));
}

void BattleStatisticsManager::SetOverallBattleStatsDictionary(std::string_view json)
{
    // Text that can't be parsed becomes an empty value, which fails the next test, so the present
    // totals stay.
    const Value stored = Json::Parse(json).value_or(Value());
    if (!stored.IsDictionary())
        return;

    // Filled separately and moved in whole, so a total that the profile lacks doesn't keep its
    // earlier value.
    Counters totals;
    for (const auto& [name, value] : stored.Entries()) {
        if (const auto total = ConvertValue<std::int64_t>(value))
            totals.Set(name, *total);
    }
    OverallBattleStats() = std::move(totals);
}

// Writes the totals under the same names that SetOverallBattleStatsDictionary reads back.
std::string BattleStatisticsManager::OverallBattleStatsJson()
{
    ValueDictionary totals;
    for (const auto& [name, total] : OverallBattleStats())
        totals.Set(name, total);
    return Json::Write(std::move(totals));
}

std::string BattleStatisticsManager::GetOverallBattleStatStringSafely(std::string_view key)
{
    if (const std::int64_t* total = OverallBattleStats().Find(key))
        return Format(GameData::cultureInfo, "{0:N0}", *total);
    Logger::Warning(Format("Key \"{0}\" not found in OverallBattleStats.", key));
    return Localizer::GetText("NoData");
}
