#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/battle/PlayerStat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct EventInfo_I;
struct EventInfo_II;
struct EventInfo_III;
struct EventInfo_U;

/// The named counters of the current battle, and of all the player's battles; both outlive the battle's scene. The
/// component counts the battle's events, and at its end ranks the players.
class BattleStatisticsManager : public Component {
public:
    using Counters = OrderedMap<std::string, std::int64_t>;
    using Ranking = std::vector<std::shared_ptr<PlayerStat>>;

    static Ref<BattleStatisticsManager> Instance() { return instance; }

    // This battle.

    static Counters& BattleStats();
    static void ResetBattleStats();

    /// Writes what is only known at the end. Does nothing unless the player has a unit.
    static void SetOtherBattleStats();

    /// Ranks the players and sets the player's place. False, and nothing, unless he has stayed to the end.
    bool SetAccomplishedBattleStats();

    /// The final table, by team and then by merit; empty until the players are ranked.
    const Ranking& AllVehiclesStatsSorted() const { return allVehiclesStatsSorted; }
    /// The last records of those whose time has run out.
    const PlayerStats& OutOfTimeVehicles() const { return outOfTimeVehicles; }

    /// Of an id that is in both, only the present unit is ranked.
    static Ranking Rank(const PlayerStats& present, const PlayerStats& departed);

    static inline bool isRevengeDone = false; ///< The player has killed the one who killed him last.
    static inline bool isRoomFull = false;    ///< At some moment.

    // All battles (BattleTotals.cpp).

    static Counters& OverallBattleStats();

    /// Adds this battle to the totals.
    static void CalcOverallBattleStatistics();
    static void AddDataToOverallBattleStats(std::string_view overallKey, std::string_view battleKey);
    static void AddDataToOverallBattleStats(std::string_view overallKey, int value, bool replace);
    /// In per cent.
    static std::int64_t CalcOverallAccuracy(std::int64_t shots, std::int64_t hits);

    /// Replaces the totals with those of the profile, if the text is a JSON object. What is no number is left out.
    static void SetOverallBattleStatsDictionary(std::string_view json);
    static std::string OverallBattleStatsJson();

    /// A total as the player reads it; the text "NoData" for an unknown key.
    static std::string GetOverallBattleStatStringSafely(std::string_view key);

private:
    void OnWake() override;

    static Counters Zeroed(std::initializer_list<std::string_view> names);
    static void WriteMileage();
    static void CalcAccuracy();
    static void SaveMyVehicleId();

    void CountShoots(const EventInfo_I& shot);
    void CountGivenDamage(const EventInfo_U& damage);
    void CountFragsInARawPerBattle(const EventInfo_II& kill);
    void CountTakenItems(const EventInfo_III& item);
    void OnGoldAcquired(const EventInfo_I& gold);
    void OnSilverAcquired(const EventInfo_I& silver);
    void RevengeComplete();
    void OnVehicleConnected();
    void SaveRoomLevel();

    void SetProperBattleEnd(const EventInfo_I& player);
    void OnTankOutOfTime(const EventInfo_I& player);
    void SavePlayedTime();
    void SetMainStats();
    void OnFailureQuit();
    void OnPlayerFled();

    static inline Ref<BattleStatisticsManager> instance;

    int killsInARow = 0;
    PlayerStats outOfTimeVehicles;
    Ranking allVehiclesStatsSorted;
};
