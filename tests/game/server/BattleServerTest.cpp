/*
 * Checks how a battle's events travel to the server and what the game keeps once the battle is
 * over. After a start that yields a battle id, events are numbered and queued, sent in batches
 * about every 20 s, and flushed at once by the end report, whose answer brings the result. The
 * tests read the server's own table to see what was stored, and use injected faults for lost, late
 * and refused answers. A battle that fails, closes early or has no id must still leave the
 * in-battle state, since the profile can't be saved during it.
 */
#include "game/server/reports/BattleServer.h"

#include "backend/game_server/Database.h"
#include "engine/input/PlayerControls.h"
#include "engine/realtime/Realtime.h"
#include "engine/value/Json.h"
#include "game/battle/map/MoveStatistic.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

// Being Tracked, the fixture can be the receiver of the callbacks it hands to the reports and to
// the signal bus.
class BattleReports : public testing::Test, public Tracked {
protected:
    // The battle tutorial is marked as done, and every parameter from 1 to ReloadTime begins at
    // 10, a value by which the tests can tell what a start answer changed.
    BattleReports()
    {
        ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
        for (int parameter = 1; parameter <= static_cast<int>(UnitParameter::ReloadTime); ++parameter)
            (*parameters)[static_cast<UnitParameter>(parameter)] = 10;
    }

    // Gives false for a refused start as well as for one that isn't answered in time; the optional
    // is read only once it has a value.
    bool Start()
    {
        std::optional<bool> started;
        reports.PrepareToBattle();
        reports.StartBattle(Realtime::Room(), unit, parameters, {{3, 2}}, true, false,
                            {this, [&](bool succeeded) { started = succeeded; }});
        return RunUntil([&] { return started.has_value(); }) && *started;
    }

    void End()
    {
        // Each answer adds one entry, so the vector shows how many times the callback ran as well
        // as what it was told.
        reports.EndBattle("NormalDisconnectForUserRequest", {this, [this](bool ok) { endings.push_back(ok); }});
    }

    bool WaitForTheEnd()
    {
        return RunUntil([&] { return !reports.IsWaitingForBattleEnd(); }, 1);
    }

    int Batches() const { return game.log.Count("POST /battle/events"); }

    /// Such as "0 /battle/begin, 1 /battle/kill".
    std::string StoredEvents()
    {
        // Reads the server's file directly, past the client. An aggregate over no rows is NULL,
        // which becomes an empty text here.
        backend::Database db(game.backend.DatabaseFile());
        return db.Row("SELECT IFNULL(group_concat(number || ' ' || path, ', '), '') FROM battle_events")->Text(0);
    }

    // Declared first, so the connection exists when `reports` below is taken from the manager. The
    // map costs no fuel, so a test can start more than one battle.
    ConnectedGame game{R"({"options": {"Maps": [{"mapId": 1000, "fuelRequired": 0}]}})"};
    Http::BattleServer& reports = *Http::Manager::BattleServer();
    std::shared_ptr<VehicleUpgrades> unit = VehicleUpgrades::FromDictionary(ValueDictionary{{"tankId", 1}});
    std::shared_ptr<Http::BattleServer::Parameters> parameters = std::make_shared<Http::BattleServer::Parameters>();
    std::vector<bool> endings;
};

TEST_F(BattleReports, EventsGoInBatchesAndTheEndAtOnce)
{
    reports.Death(5); // As in the tutorial, which has no battle id.
    ASSERT_TRUE(Start());
    // Two timer calls still store a single begin event, as the list below shows.
    reports.StartTimer(0);
    reports.StartTimer(1);
    reports.Kill(7, 30);
    RunSeconds(19.9f);
    EXPECT_EQ(Batches(), 0);
    RunSeconds(60);
    EXPECT_EQ(Batches(), 1) << "an empty queue sends nothing";

    // 7 hits of 9 shots are 77.8 percent, and the accuracy drops the fraction to give 77.
    BattleStatisticsManager::BattleStats()["Shoots"] = 9;
    BattleStatisticsManager::BattleStats()["Hits"] = 7;
    End();
    // A second end while the first is under way is ignored: one end event is stored and one answer
    // arrives.
    End();
    RunFrames(3);
    EXPECT_EQ(endings, std::vector{true});
    EXPECT_EQ(StoredEvents(), "0 /battle/begin, 1 /battle/kill, 2 /battle/end");
    EXPECT_EQ(reports.result.frags, 1);
    EXPECT_EQ(reports.result.Accuracy(), 77);
    EXPECT_FALSE(GameData::InBattle());

    // Ending a battle that is already closed must not start a new wait, which nothing would
    // finish.
    End();
    EXPECT_FALSE(reports.IsWaitingForBattleEnd());
}

TEST_F(BattleReports, ABatchWhoseAnswerIsLostGoesAgainAndCountsOnce)
{
    ASSERT_TRUE(Start());
    game.Inject("/battle/events once cut");
    reports.Kill(7, 30);
    // The batch leaves at 20 s and is tried again 2 s later, so 21.9 s sees one try and 22.2 s
    // two.
    RunSeconds(21.9f);
    EXPECT_EQ(Batches(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Batches(), 2);

    // Three answers are lost and the fourth try gets through, the last one allowed. Two kills
    // reported over several sendings still make two frags, because a repeat isn't counted again.
    game.Inject("/battle/events times 3 cut");
    reports.Kill(8, 30);
    End();
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_EQ(endings, std::vector{true});
    EXPECT_EQ(reports.result.frags, 2);
}

TEST_F(BattleReports, AnEventQueuedDuringABatchGoesWithTheNext)
{
    ASSERT_TRUE(Start());
    // The batch sent at 20 s is answered at 25 s. The end comes at 22 s, while that answer is
    // outstanding, and must wait its turn; by 26 s both events are stored in order.
    game.Inject("/battle/events once late 5");
    reports.Death(7);
    RunSeconds(22);
    End();
    RunSeconds(4);
    EXPECT_EQ(StoredEvents(), "0 /battle/death, 1 /battle/end");
}

TEST_F(BattleReports, TheFinalReportIsGivenUpAfterFourTries)
{
    ASSERT_TRUE(Start());
    game.Inject("/battle/events status 500");
    End();
    RunSeconds(30);
    EXPECT_EQ(Batches(), 4);
    EXPECT_EQ(endings, std::vector{false});
    EXPECT_TRUE(game.log.Has("Battle result load failed!"));
    EXPECT_FALSE(reports.IsWaitingForBattleEnd() || GameData::InBattle());
}

TEST_F(BattleReports, ARefusedOrClosedBattleLetsTheProfileSaveAgain)
{
    game.Inject("/battle/start once refuse 1000");
    EXPECT_FALSE(Start());
    EXPECT_FALSE(GameData::InBattle());

    int signals = 0;
    // Subscribed after the refused start, so the count covers only the battle that the server
    // closes.
    SignalManager::Bus()->Subscribe<SignalResponseBattleClosed>({this, [&] { ++signals; }});
    ASSERT_TRUE(Start());
    game.Inject("/battle/events refuse 6004");
    reports.Death(7);
    RunSeconds(21);
    EXPECT_FALSE(GameData::InBattle());
    EXPECT_TRUE(game.log.Has("Battle ended. Server error: BATTLE_CLOSED"));

    // Once closed, the battle takes no more events: neither this death nor the end causes another
    // batch or signal.
    reports.Death(8);
    End();
    RunSeconds(30);
    EXPECT_EQ(Batches(), 1);
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(reports.IsWaitingForBattleEnd());
}

TEST_F(BattleReports, ABattleWithoutAnIdSendsNothingAndHoldsNothingUp)
{
    // The answer succeeds but carries no battle id, so the battle is played with nowhere to send
    // its events.
    game.Inject(R"(/battle/start once answer {"status": 1})");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(GameData::InBattle());
    reports.Death(7);
    RunSeconds(30);
    End();
    RunSeconds(1);
    EXPECT_EQ(Batches(), 0);
    EXPECT_FALSE(reports.IsWaitingForBattleEnd() || GameData::InBattle()) << "the next save would be refused";
    // The end callback isn't called at all here, neither with true nor with false.
    EXPECT_TRUE(endings.empty());
}

TEST_F(BattleReports, MarksLeftByABattleWithoutAnIdStayOutOfTheNextBattlesReports)
{
    MoveStatistic& marks = MoveStatistic::GetInstance();
    const Ref<SceneObject> soldier = SceneObject::Create("Soldier");
    marks.SetStatisticTarget(soldier);
    marks.Enable();
    marks.MarkPosition({7, 0, 7}, 1); // Where the tutorial ended.

    ASSERT_TRUE(Start());
    marks.MarkPosition({1, 0, 1}, 2);
    reports.Death(7);
    End();
    ASSERT_TRUE(WaitForTheEnd());
    backend::Database db(game.backend.DatabaseFile());
    const Value death = *Json::Parse(db.Row("SELECT event FROM battle_events WHERE path = '/battle/death'")->Text(0));
    // Only the mark made after the start remains, as x, y, z and then the second argument of
    // `MarkPosition`.
    EXPECT_EQ(death["stats"]["positionMarks"].AsText(), "[[1,0,1,2]]");
    // The statistic is one shared instance, so it is switched off again for the tests that follow.
    marks.Disable();
}

TEST_F(BattleReports, TheStartAnswerOverwritesTheUnitAndSetsTheBattleUp)
{
    // The answer names few fields on purpose. Armor is overwritten, Damage falls to 0 although it
    // was left out, and Magazine keeps its 10; bonuses in the room stay at 4 beside the changed
    // chance.
    game.Inject(R"(/battle/start answer {"status": 1, "battleId": 9,)"
                R"("tank": {"parameters": {"Armor": 250}, "info": {"camouflageId": 4}},)"
                R"("options": {"BonusDispatcher": {"attackBonusChance": 25}},)"
                R"("bots": {"names": [{"name": "Ash", "countryCode": "DE"}]}})");
    ASSERT_TRUE(Start());
    EXPECT_EQ(reports.BattleId().Get(), 9);
    EXPECT_EQ(parameters->at(UnitParameter::Armor), 250);
    EXPECT_EQ(parameters->at(UnitParameter::Damage), 0);
    EXPECT_EQ(parameters->at(UnitParameter::Magazine), 10);
    EXPECT_EQ(unit->camouflageId, 4);
    EXPECT_EQ(reports.options.bonusDispatcher.attackBonusChance, 25);
    EXPECT_EQ(reports.options.bonusDispatcher.bonusesInRoom, 4);
    EXPECT_EQ(reports.botNames.Names().at(0).country, "de");
}

TEST_F(BattleReports, EachBattleTellsItsOwnSharesOfTheControllers)
{
    // Holds each controller for one second, ends the battle and returns the shares from its end
    // event. The newest battle is picked by the descending order, and the clone gives the caller a
    // value of its own after the parsed text is gone.
    const auto play = [&](std::initializer_list<ControllerKind> secondBySecond) {
        EXPECT_TRUE(Start());
        for (const ControllerKind kind : secondBySecond) {
            PlayerControls::Get().lastControllerChanged(kind);
            RunSeconds(1);
        }
        End();
        EXPECT_TRUE(WaitForTheEnd());
        backend::Database db(game.backend.DatabaseFile());
        return (*Json::Parse(
            db.Row("SELECT event FROM battle_events ORDER BY battle DESC")->Text(0)))["controllerStats"]
            .Clone();
    };
    using enum ControllerKind;
    // Of four seconds the joystick has one, 0.25. The mouse has its own second and the two Custom
    // ones, 3 / 4 = 0.75.
    const Value first = play({Joystick, Mouse, Custom, Custom});
    EXPECT_NEAR(first["Joystick"].DoubleOr(0), 0.25, 0.02);
    EXPECT_NEAR(first["Mouse"].DoubleOr(0), 0.75, 0.02) << "the mouse was clicking the on-screen controls";
    // The second battle must not carry over the joystick's time from the first.
    EXPECT_FALSE(play({Keyboard}).Has("Joystick"));
}

} // namespace
