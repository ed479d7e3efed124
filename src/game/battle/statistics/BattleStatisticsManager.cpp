#include "game/battle/statistics/BattleStatisticsManager.h"

#include "engine/value/Json.h"
#include "game/core/json/Conversion.h"

namespace {

BattleStatisticsManager::Counters Zeroed(std::initializer_list<std::string_view> names)
{
    BattleStatisticsManager::Counters counters;
    for (const std::string_view name : names)
        counters.Set(name, 0);
    return counters;
}

} // namespace

BattleStatisticsManager::Counters& BattleStatisticsManager::BattleStats()
{
    // clang-format off
    static Counters counters = Zeroed({
        "EarnedReloadSpeedBoosters", "EarnedMoveSpeedBoosters", "EarnedAttackBoosters", "EarnedHeals", "EarnedMines",
        "EarnedGold", "EarnedSilver", "EarnedExperience", "EarnedMissiles", "Shoots", "Shoots_SACLOS", "Shoots_IRCM",
        "Hits", "Hits_SACLOS", "TakenHits", "TakenHits_SACLOS", "GivenDamage", "TakenDamage", "GivenDamage_SACLOS",
        "TakenDamage_SACLOS", "Deaths", "Frags", "Accuracy", "Accuracy_SACLOS", "Mileage", "EarnedFuel",
        "MyPlayerId", "RoomLevel", "ProperEndBattle", "PhotonDisconnect", "TanksInRoomQuantity", "PlayedTime",
        "MaxKillsInARowPerBattle", "ConnectionFailed", "GivenDamageGrenade", "GivenDamageMelee",
        "GivenDamageLandmine", "GivenDamageTurret", "GivenDamageTurretDrone", "GivenDamageExplosiveDrone",
        "TakenDamageGrenade", "TakenHitsGrenade", "TakenDamageLandmine", "TakenHitsLandmine", "TakenDamageMelee",
        "TakenHitsMelee", "TakenDamageDrone", "TakenDamageTurret", "TakenHitsTurret", "TakenDamageTurretDrone",
        "TakenHitsTurretDrone", "TakenDamageExplosiveDrone", "TakenHitsExplosiveDrone", "ImmortalityTakenDamage",
        "IsImmortal"});
    // clang-format on
    return counters;
}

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

void BattleStatisticsManager::SetOverallBattleStatsDictionary(std::string_view json)
{
    const Value stored = Json::Parse(json).value_or(Value());
    if (!stored.IsDictionary())
        return;

    Counters totals;
    for (const auto& [name, value] : stored.Entries()) {
        const auto total = ConvertValue<std::int64_t>(value);
        if (!total)
            throw ValueError(fmt::format("The battle total {} is not a number", name));
        totals.Set(name, *total);
    }
    OverallBattleStats() = std::move(totals);
}

std::string BattleStatisticsManager::OverallBattleStatsJson()
{
    ValueDictionary totals;
    for (const auto& [name, total] : OverallBattleStats())
        totals.Set(name, total);
    return Json::Write(std::move(totals));
}
