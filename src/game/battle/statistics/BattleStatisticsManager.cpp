/*
 * Counts the events of a battle into the named counters and ranks the players at its end. OnWake
 * subscribes the handlers, which raise the counters and pass on progress in the daily tasks. The
 * counters are static, so ResetBattleStats has to clear them before another battle is counted.
 * Meanwhile outOfTimeVehicles gathers the records of players whose time has run out.
 * SetAccomplishedBattleStats merges these with the present players, sorts them all and hands the
 * player's place to StatTable.
 */
#include "game/battle/statistics/BattleStatisticsManager.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr int PLACE_OF_LOSER = 99; ///< Also of a player who fled.
constexpr int PLACE_AFTER_FAILURE = 100;

/// After the item has been granted and shown.
constexpr int ITEM_PRIORITY = 4;

struct CountedItem {
    std::string_view counter;
    BattleTaskAction task = BattleTaskAction::Default;
};

// Mines and missiles name no task, so taking one raises its counter but reports the Default
// action.
const std::map<BonusType, CountedItem> COUNTED_ITEMS = {
    {BonusType::Fuel, {"EarnedFuel", BattleTaskAction::EarnFuel}},
    {BonusType::Reload, {"EarnedReloadSpeedBoosters", BattleTaskAction::EarnReloadSpeedBooster}},
    {BonusType::Boost, {"EarnedMoveSpeedBoosters", BattleTaskAction::EarnMoveSpeedBooster}},
    {BonusType::Attack, {"EarnedAttackBoosters", BattleTaskAction::EarnAttackBooster}},
    {BonusType::Health, {"EarnedHeals", BattleTaskAction::EarnHeal}},
    {BonusType::Landmine, {"EarnedMines"}},
    {BonusType::MissileShell, {"EarnedMissiles"}},
};

// Returns a reference into the static table, so callers can raise or assign the counter in place.
std::int64_t& BattleCount(std::string_view name)
{
    return BattleStatisticsManager::BattleStats().At(name);
}

bool IsMe(int playerId)
{
    return playerId == BattleController::MyPlayerId();
}

void WriteAccuracy(std::string_view accuracy, std::string_view hits, std::string_view shots)
{
    // Without shots the accuracy keeps its former value, and nothing is divided by zero. 7 hits
    // from 20 shots give 35.
    if (BattleCount(shots) > 0)
        BattleCount(accuracy) =
            ToInt(static_cast<float>(BattleCount(hits)) * 100 / static_cast<float>(BattleCount(shots)));
}

// Changes both flags together, so that a battle that ended properly isn't also marked as a
// disconnect. CalcOverallBattleStatistics counts the battle only if the first flag is 1.
void MarkProperEnd()
{
    BattleCount("ProperEndBattle") = 1;
    BattleCount("PhotonDisconnect") = 0;
}

/// Among those of his team, which in deathmatch is everybody.
std::optional<int> PlaceOf(const VehicleController& unit, const BattleStatisticsManager::Ranking& ranking)
{
    // Relies on the order that Rank makes: the teammates met before the unit are those who did
    // better. With records of teams 1, 1, 2, 2, the third gets place 1.
    int place = 1;
    for (const std::shared_ptr<PlayerStat>& record : ranking) {
        if (record->playerId == unit.PlayerId())
            return place;
        if (record->teamId == unit.TeamId())
            ++place;
    }
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(BattleStatisticsManager);

BattleStatisticsManager::Counters BattleStatisticsManager::Zeroed(std::initializer_list<std::string_view> names)
{
    Counters counters;
    for (const std::string_view name : names)
        counters.Set(name, 0);
    return counters;
}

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

// Zeroes the values but keeps the names in the table.
void BattleStatisticsManager::ResetBattleStats()
{
    for (auto& [name, count] : BattleStats())
        count = 0;
}

void BattleStatisticsManager::OnWake()
{
    instance = this;
    // Both flags are static and would otherwise carry over from the battle before.
    isRevengeDone = false;
    isRoomFull = false;

    Dispatcher::Subscribe(EventId::MyTankShots, BIND(CountShoots));
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(CountGivenDamage));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(CountFragsInARawPerBattle));
    // Two handlers share this event. The first marks the proper end even where the second can't
    // rank the players, because the battle isn't accomplished.
    Dispatcher::Subscribe(EventId::TankOutOfTime, BIND(SetProperBattleEnd));
    Dispatcher::Subscribe(EventId::TankOutOfTime, BIND(OnTankOutOfTime));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(SaveRoomLevel));
    Dispatcher::Subscribe(EventId::LeftRoom, BIND(SavePlayedTime));
    Dispatcher::Subscribe(EventId::LeftRoom, BIND(SetMainStats));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnVehicleConnected));
    Dispatcher::Subscribe(EventId::RevengeDone, BIND(RevengeComplete));
    Dispatcher::Subscribe(EventId::ItemTaken, BIND(CountTakenItems), ITEM_PRIORITY);
    Dispatcher::Subscribe(EventId::GoldAcquired, BIND(OnGoldAcquired));
    Dispatcher::Subscribe(EventId::SilverAcquired, BIND(OnSilverAcquired));
    Dispatcher::Subscribe(EventId::TroubleDisconnect, BIND(OnFailureQuit));
    Dispatcher::Subscribe(EventId::PlayerFled, BIND(OnPlayerFled));
}

// The event's number is the shell type. Each of the three types has its own counter, but only
// usual shells advance a task.
void BattleStatisticsManager::CountShoots(const EventInfo_I& shot)
{
    switch (static_cast<ShellType>(shot.int1)) {
    case ShellType::Usual:
        ++BattleCount("Shoots");
        ReportTaskProgress(BattleTaskAction::Shoot);
        break;
    case ShellType::Missile_SACLOS:
        ++BattleCount("Shoots_SACLOS");
        break;
    case ShellType::IRCM:
        ++BattleCount("Shoots_IRCM");
        break;
    default:
        break;
    }
}

// Changes no counter. It reports a hit for the daily task when the player is the attacker, whose
// id is value 2, and the shell in value 3 is a usual one.
void BattleStatisticsManager::CountGivenDamage(const EventInfo_U& damage)
{
    const int attackerId = damage[2].As<int>();
    const auto shell = static_cast<ShellType>(damage[3].As<int>());
    if (IsMe(attackerId) && shell == ShellType::Usual)
        ReportTaskProgress(BattleTaskAction::Hit);
}

void BattleStatisticsManager::CountFragsInARawPerBattle(const EventInfo_II& kill)
{
    // The victim is int1 and the killer int2. The victim is tested first, so a player who kills
    // himself ends his series instead of extending it.
    if (IsMe(kill.int1)) {
        killsInARow = 0;
    } else if (IsMe(kill.int2)) {
        // Keeps the longest series: three kills, a death and two more kills leave it at 3, with
        // killsInARow at 2.
        std::int64_t& longestSeries = BattleCount("MaxKillsInARowPerBattle");
        longestSeries = std::max<std::int64_t>(longestSeries, ++killsInARow);
    }
    Dispatcher::Send(EventId::BattleQuestUpdated);
}

void BattleStatisticsManager::CountTakenItems(const EventInfo_III& item)
{
    // Items that others take are announced too; int3 is the taker and int1 the kind of bonus.
    if (!IsMe(item.int3))
        return;
    const auto counted = COUNTED_ITEMS.find(static_cast<BonusType>(item.int1));
    const bool isCounted = counted != COUNTED_ITEMS.end();
    if (isCounted)
        ++BattleCount(counted->second.counter);
    // Sent after the counter is raised, so that listeners find the new number. An item that isn't
    // in COUNTED_ITEMS still gets this far, and reports Default.
    Dispatcher::Send(EventId::BattleQuestUpdated);
    ReportTaskProgress(isCounted ? counted->second.task : BattleTaskAction::Default);
}

void BattleStatisticsManager::OnGoldAcquired(const EventInfo_I& gold)
{
    BattleCount("EarnedGold") += gold.int1;
}

void BattleStatisticsManager::OnSilverAcquired(const EventInfo_I& silver)
{
    BattleCount("EarnedSilver") += silver.int1;
    // The task advances by the sum acquired, not by one for each event.
    ReportTaskProgress(BattleTaskAction::EarnSilver, silver.int1);
}

void BattleStatisticsManager::RevengeComplete()
{
    isRevengeDone = true;
    Dispatcher::Send(EventId::BattleQuestUpdated);
}

void BattleStatisticsManager::OnVehicleConnected()
{
    // Nothing here lowers the flag when a player leaves; it holds until the next OnWake.
    if (std::ssize(BattleController::allVehicles) == GameData::maxPlayers)
        isRoomFull = true;
}

void BattleStatisticsManager::SaveRoomLevel()
{
    // A room without this value is recorded as level 0.
    BattleCount("RoomLevel") = Realtime::Room().Get("lv").Or(0);
}

void BattleStatisticsManager::SetOtherBattleStats()
{
    // WriteMileage uses the vehicle without a test of its own, so this check has to come first.
    if (!BattleController::MyVehicle())
        return;
    WriteMileage();
    CalcAccuracy();
    SaveMyVehicleId();
}

void BattleStatisticsManager::WriteMileage()
{
    BattleCount("Mileage") = ToInt(BattleController::MyVehicle()->Odometer());
}

void BattleStatisticsManager::CalcAccuracy()
{
    WriteAccuracy("Accuracy", "Hits", "Shoots");
    WriteAccuracy("Accuracy_SACLOS", "Hits_SACLOS", "Shoots_SACLOS");
}

void BattleStatisticsManager::SaveMyVehicleId()
{
    BattleCount("MyPlayerId") = BattleController::MyPlayerId();
}

void BattleStatisticsManager::SavePlayedTime()
{
    // Without a battle controller the time can't be read, and the counter keeps its value.
    if (BattleController::Instance())
        BattleCount("PlayedTime") = ToInt(BattleController::TimeInBattlePhoton());
}

void BattleStatisticsManager::SetMainStats()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me)
        return;
    const PlayerStat& record = *me->Statistics();
    // These are assigned, not added, so a second LeftRoom doesn't count them twice.
    BattleCount("EarnedExperience") = RoundToInt(record.score);
    BattleCount("Frags") = record.kills;
    BattleCount("Deaths") = record.deaths;
}

void BattleStatisticsManager::SetProperBattleEnd(const EventInfo_I& player)
{
    if (IsMe(player.int1))
        MarkProperEnd();
}

void BattleStatisticsManager::OnTankOutOfTime(const EventInfo_I& player)
{
    // The player's own time ends the battle for him and brings the ranking. Anyone else only has
    // his record put aside, so that Rank can still include him.
    if (IsMe(player.int1)) {
        SetAccomplishedBattleStats();
        return;
    }
    const Ref<VehicleController> unit = BattleController::FindVehicle(player.int1);
    if (!unit)
        return;

    // A player who has come back under a new id replaces his earlier record.
    const auto earlier = std::ranges::find(outOfTimeVehicles, unit->data->profileId,
                                           [](const auto& entry) { return entry.second->profileId; });
    // Bots are never matched to an earlier record, nor is a record whose id is below 1 replaced.
    // If a player ran out of time as 4 and again as 9, his new record goes under key 4, and he is
    // listed once.
    const bool cameBack = !unit->IsBot() && earlier != outOfTimeVehicles.end() && earlier->second->playerId >= 1;
    outOfTimeVehicles.Set(cameBack ? earlier->first : player.int1, unit->Statistics());
}

// Once the battle is accomplished, a lost connection doesn't cost the player his place; before
// that he gets PLACE_AFTER_FAILURE.
void BattleStatisticsManager::OnFailureQuit()
{
    if (!SetAccomplishedBattleStats())
        StatTable::SetMyVehicleRank(PLACE_AFTER_FAILURE);
}

// Works as OnFailureQuit does, but fleeing early gives PLACE_OF_LOSER.
void BattleStatisticsManager::OnPlayerFled()
{
    if (!SetAccomplishedBattleStats())
        StatTable::SetMyVehicleRank(PLACE_OF_LOSER);
}

bool BattleStatisticsManager::SetAccomplishedBattleStats()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !BattleController::BattleAccomplished())
        return false;

    allVehiclesStatsSorted = Rank(*BattleController::GameStat(), outOfTimeVehicles);
    // If the player has no record in the ranking, his place is left as it was.
    if (const std::optional<int> place = PlaceOf(*me, allVehiclesStatsSorted))
        StatTable::SetMyVehicleRank(*place);
    if (allVehiclesStatsSorted.size() > 1)
        StatTable::SetIsEnoughPlayers(true);
    // Has to come after the place is set, because it overrides it. A draw counts as lost: even the
    // best of his team gets PLACE_OF_LOSER at 500 to 500.
    if (GameData::IsTeamMode() && ScoreCounter::FriendTeamScore() <= ScoreCounter::EnemyTeamScore())
        StatTable::SetMyVehicleRank(PLACE_OF_LOSER);
    MarkProperEnd();
    return true;
}

BattleStatisticsManager::Ranking BattleStatisticsManager::Rank(const PlayerStats& present, const PlayerStats& departed)
{
    PlayerStats everybody = present;
    // Goes by the id in the record, since OnTankOutOfTime may have stored it under the key of an
    // earlier id. Present players are in the table already, and TryAdd leaves them there.
    for (const auto& [key, record] : departed)
        everybody.TryAdd(record->playerId, record);

    Ranking ranking = everybody.Values();
    std::ranges::stable_sort(ranking, [](const auto& a, const auto& b) {
        // Score and kills have a and b swapped, so they sort downwards, while team and deaths sort
        // upwards. Within a team, 300 points with 2 kills come before 300 points with 1, whatever
        // the deaths. Full ties keep their order, as the sort is stable.
        return std::tie(a->teamId, b->score, b->kills, a->deaths) < std::tie(b->teamId, a->score, a->kills, b->deaths);
    });
    return ranking;
}
