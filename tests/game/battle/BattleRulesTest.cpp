/*
 * Checks battle rules that need little or no scene: the clock, the reading of room keys, the
 * position marks, the ranking and the lifetime totals. The marks and the statistics are reached
 * through a shared instance and static methods, so the steps within one test build on each other,
 * and what one step leaves behind is the start of the next. The clock is handed its times as
 * arguments, while the marks follow the frames that RunSeconds plays.
 */
#include "game/battle/controller/BattleClock.h"
#include "game/battle/controller/PropertyReplication.h"
#include "game/battle/map/MoveStatistic.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>

namespace {

using Statistics = BattleStatisticsManager;

TEST(BattleClock, CountsNetworkTimeButNoPausesOrJumps)
{
    BattleClock clock;
    clock.battleDuration = 300;
    clock.Run(1, 4'000'000, 45);
    EXPECT_EQ(clock.WholeSecondsLeft(), 300) << "the first frame has no step";
    clock.Run(1, 4'000'002.1, 45);
    clock.Hold(4'000'020);
    // Hold moves the reference point to 20, so only one second is added here: 2.1 + 1 = 3.1. The
    // next step, of 46 s, exceeds the 45 passed in and is dropped whole. The local count takes the
    // first argument of all four runs, which makes 4.
    clock.Run(1, 4'000'021, 45);
    clock.Run(1, 4'000'067, 45);
    EXPECT_FLOAT_EQ(clock.timeInBattlePhoton, 3.1f);
    EXPECT_EQ(clock.timeInBattleLocal, 4);

    clock.Prolong(180);
    // 300 + 180 - 3.1 leaves 476.9, and the fraction is cut off.
    EXPECT_EQ(clock.WholeSecondsLeft(), 476);
    clock.battleDuration = INFINITE;
    EXPECT_EQ(clock.WholeSecondsLeft(), INT_MIN);
}

TEST(PropertyReplication, FilesRoomKeysUnderTheirBots)
{
    CapturedLog log;
    PropertyReplication::BotProperties bots;
    // The digits at the end are the bot's id and what stands between "bt" and them is the
    // property, which may be empty. The last three keys fail for want of digits, for a letter
    // after the digit and for a number too large for an int; each logs an error and files nothing.
    for (const char* key : {"bthl905", "bttdr905", "bt901", "bthl", "bthl9x", "bthl99999999999"})
        PropertyReplication::ConvertBotsPropertyToPlayers(key, 2, bots);
    EXPECT_EQ(bots, (PropertyReplication::BotProperties{{905, {{"hl", 2}, {"tdr", 2}}}, {901, {{"", 2}}}}));
    EXPECT_EQ(log.Count("Incorrect bot playedId"), 3);
}

TEST(PositionMarks, AreTakenEveryIntervalWhileTheConditionHoldsAndReportedOnce)
{
    CapturedLog log;
    MoveStatistic& marks = MoveStatistic::GetInstance();
    marks.Enable();
    EXPECT_TRUE(log.Has("Не установлена цель статистики!"));
    EXPECT_FALSE(marks.IsEnabled());

    const Ref<SceneObject> soldier = SceneObject::Create("Soldier");
    soldier->SetPosition({1.5f, 0, -2});
    bool alive = true;
    marks.SetStatisticTarget(soldier);
    marks.SetInterval(4);
    marks.SetMarkCondition([&alive] { return alive; });
    marks.Enable();
    RunSeconds(3.9f);
    EXPECT_EQ(marks.TakeMarksAsJson(), "[]");
    RunSeconds(0.2f);
    alive = false;
    // The interval ends at about 4, 8 and 12 s. The condition is false at the second of these, so
    // that mark is skipped rather than put off, and two remain.
    RunSeconds(4);
    alive = true;
    RunSeconds(4);
    const std::string json = marks.TakeMarksAsJson();
    EXPECT_TRUE(std::regex_match(json, std::regex(R"(\[\[1\.5,0,-2,[-0-9.e+]+\],\[1\.5,0,-2,[-0-9.e+]+\]\])"))) << json;
    EXPECT_EQ(marks.TakeMarksAsJson(), "[]");

    marks.Disable();
    RunSeconds(4.1f);
    EXPECT_EQ(marks.TakeMarksAsJson(), "[]");
    // The condition set above refers to a local variable, and the shared instance outlives this
    // test, so it must be replaced before the variable goes.
    marks.SetMarkCondition([] { return true; });
}

TEST(BattleStatistics, RanksByTeamThenMeritAndListsAnIdOnce)
{
    const auto row = [](int id, int team, float score, int kills, int deaths) {
        const auto record = std::make_shared<PlayerStat>();
        record->playerId = id;
        record->teamId = team;
        record->score = score;
        record->kills = kills;
        record->deaths = deaths;
        return PlayerStats::value_type(id, record);
    };
    // Team 0 comes before team 1 whatever the scores; within it, score, then kills, then fewer
    // deaths decide. Id 900 is in both lists, and the present record wins: with the departed one's
    // 99 points it would lead.
    const PlayerStats present{row(1, 1, 500, 0, 0), row(2, 0, 10, 1, 3), row(3, 0, 10, 1, 2), row(900, 0, 0, 0, 0)};
    const PlayerStats departed{row(900, 0, 99, 9, 0), row(4, 0, 10, 2, 9), row(5, 0, 20, 0, 0), row(6, 0, 0, 0, 0)};

    std::vector<int> order;
    for (const auto& record : Statistics::Rank(present, departed))
        order.push_back(record->playerId);
    EXPECT_EQ(order, (std::vector{5, 4, 3, 2, 900, 6, 1}));
}

TEST(BattleStatistics, AddsBattlesToTheStoredTotals)
{
    Statistics::SetOverallBattleStatsDictionary(R"({"TotalShoots": "1000", "TotalHits": 2.5, "TotalFrags": []})");
    Statistics::Counters& battle = Statistics::BattleStats();
    battle["Shoots"] = 200;
    // The stored 2.5 hits count as 2, so the accuracy is 150 of 1200, exactly 12.5 percent.
    battle["Hits"] = 148;
    battle["GivenDamage"] = 70;
    battle["MaxKillsInARowPerBattle"] = 3;
    Statistics::CalcOverallBattleStatistics();

    const Statistics::Counters& totals = Statistics::OverallBattleStats();
    EXPECT_EQ(totals.At("OverralAccuracy"), 12) << "12.5 goes to the even number";
    EXPECT_EQ(totals.At("TotalGivenDemage"), 70);
    EXPECT_EQ(totals.At("MaxKillsInARow"), 0) << "a missing record starts without this battle";
    EXPECT_FALSE(totals.Contains("BattlesCount"));

    battle["ProperEndBattle"] = 1;
    Statistics::CalcOverallBattleStatistics();
    EXPECT_EQ(totals.At("MaxKillsInARow"), 3);
    EXPECT_EQ(totals.At("BattlesCount"), 1);
    // The battle's counters are not cleared by the calculation, so the second call adds the same
    // 200 shots again: 1000 + 200 + 200.
    EXPECT_EQ(totals.At("TotalShoots"), 1400);
}

} // namespace
