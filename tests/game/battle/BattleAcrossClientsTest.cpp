/*
 * Runs battles between separate game programs that share one backend, and checks that the clients
 * and the server agree on the outcome. Options builds the backend's settings, and Enters brings a
 * client into the battle under an expected actor number. Scripts are then played on one client at
 * a time, so their order in a test is the order of events in the battle. What one client does is
 * awaited on the others before the next step. Requests that the server should have received are
 * checked through the backend.
 */
#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

/// No bots, and short waits. The arguments are further members of the sections that they are named after.
std::string Options(std::string_view newProfile, std::string_view gameData, std::string_view bonusesData = "")
{
    // In a format string a doubled brace stands for one literal brace, so a triple one wraps an
    // argument in braces. newProfile and bonusesData may be empty, but gameData follows a comma
    // and needs at least one member, as JSON allows no trailing comma.
    return fmt::format(R"({{"server": {{"newProfile": {{{}}}}}, "options": {{"BotSettings": {{"isBotsEnabled": false}},
        "GameData": {{"maxInactivityTime": 1000, "maxPing": 5000, "maxMasterPing": 5000, "deltaAp": 5000,
                      "respawnTime": 2, {}}},
        "BonusesData": {{{}}}}}}})",
                       newProfile, gameData, bonusesData);
}

testing::AssertionResult Enters(OnlineGame& game, int actor)
{
    // Actor numbers follow the order of entering a room, so the caller has to pass 1 for the first
    // to enter, 2 for the second and so on.
    return game.Plays(fmt::format("enter-battle 801\nwait object Vehicle_{} within 90\nsleep 1", actor));
}

// Ends with a line break, so that further script lines can be appended directly.
constexpr const char* LEAVE_FINAL_TABLE = R"(wait tappable btnEnd within 90
                                             tap btnEnd
                                             wait scene Hangar_Lumbrook_Standart within 60
                                             )";

TEST(BattleAcrossClients, TwoTeamsFightAndTheWinnerIsPaid)
{
    OnlineBackend backend(Options(R"("GameMode": 2)", R"("battleDuration": 45)",
                                  R"("goldChance": 0, "goldChanceMin": 0, "experienceChance": 0)"));
    OnlineGame first(backend);
    OnlineGame second(backend);

    ASSERT_TRUE(Enters(first, 1));
    // The first client finds no room and creates one on team 0; the second joins it and is put on
    // team 1.
    EXPECT_TRUE(backend.Hears({"/battle/start", R"("mode":2)", R"("isCreateRoom":true)", R"("teamId":0)"}));
    ASSERT_TRUE(Enters(second, 2));
    EXPECT_TRUE(backend.Hears({"/battle/start", R"("isCreateRoom":false)", R"("teamId":1)"}));

    // A container stands across the middle of the first team's camp.
    ASSERT_TRUE(second.Plays("wait standing 1 0 0\nstand-at 0 0.1 -30.5"));
    // The second player is at z -30.5 and the first at -40 with the container between them, so no
    // marker may appear. Moving the second to x 5 on the first's own line clears the view, and the
    // marker is awaited before the kill.
    ASSERT_TRUE(first.Plays("wait standing 2 0 0\nstand-at 0 0.1 -40\nsleep 1.5\nexpect no marker 2 for 1"));
    ASSERT_TRUE(second.Plays("stand-at 5 0.1 -40"));
    // A standing is an actor, his kills and his deaths: after the kill, 1 1 0 and 2 0 1. Both
    // clients have to arrive at the same numbers, and to see the one bonus left by the death.
    ASSERT_TRUE(
        first.Plays("wait marker 2 within 5\nkill 2\nwait standing 1 1 0\nwait standing 2 0 1\nwait bonuses 1"));
    ASSERT_TRUE(second.Plays("wait standing 1 1 0\nwait standing 2 0 1\nwait bonuses 1\nwait no object StatTable"));
    ASSERT_TRUE(first.Plays("stand-on-bonus\nwait bonuses 0"));
    ASSERT_TRUE(second.Plays("wait bonuses 0"));

    // The winner's gold and the loser's are told apart by exact sums, 2 against 0, so a reward
    // paid to both or to the wrong one fails.
    ASSERT_TRUE(first.Plays(std::string(LEAVE_FINAL_TABLE) + "expect owns gold 2\nexpect no owns silver 5000"));
    ASSERT_TRUE(second.Plays(std::string(LEAVE_FINAL_TABLE) + "expect owns gold 0\nexpect owns silver 5000"));
    EXPECT_TRUE(backend.Hears({"/battle/kill"}));
    EXPECT_TRUE(backend.Hears({"/battle/death"}));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

TEST(BattleAcrossClients, AProlongationFillsThePotThatTheLeadersKillerTakes)
{
    OnlineBackend backend(
        Options(R"("Gold": 20)", R"("battleDuration": 40, "prolongTimeShow": 25, "prolongTimeAddition": 15)"));
    OnlineGame first(backend);
    OnlineGame second(backend);

    // Enters is not used here, because the double experience is spent between the loading of the
    // scene and the appearance of the vehicle.
    ASSERT_TRUE(first.Plays("enter-battle 801\nwait scene scnb_Lumbrook_1 within 90\nspend-double-experience\n"
                            "wait object Vehicle_1\nsleep 1"));
    ASSERT_TRUE(Enters(second, 2));
    // The first prolongation costs 4 and puts 2 into the pot on actor 2. The second client has to
    // see that pot before the kill empties it; the price then shown for another prolongation is 8.
    ASSERT_TRUE(first.Plays(R"(wait text "4" in btnProlongGame
                               key LeftAlt down
                               sleep 0.5
                               tap btnProlongGame
                               wait pot 2 2)"));
    ASSERT_TRUE(second.Plays("wait pot 2 2"));
    ASSERT_TRUE(first.Plays(R"(kill 2
                               wait pot 2 0
                               wait bonuses 1
                               stand-on-bonus
                               wait bonuses 0
                               wait text "8" in btnProlongGame)"));

    // The server takes 4, and pays the pot and 3 for the first place.
    ASSERT_TRUE(first.Plays(std::string(LEAVE_FINAL_TABLE) + "expect owns gold 21"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
}

TEST(BattleAcrossClients, TheBattleOutlivesItsMasters)
{
    // Long enough that the battle does not run out by itself while the masters change.
    OnlineBackend backend(Options("", R"("battleDuration": 300)"));
    OnlineGame first(backend);
    OnlineGame second(backend);
    OnlineGame third(backend);
    ASSERT_TRUE(Enters(first, 1));
    ASSERT_TRUE(Enters(second, 2));
    ASSERT_TRUE(Enters(third, 3));

    // The process dies without leaving the room, so the others learn of it only when the
    // connection is given up, hence the long wait for a new master.
    first.Program().Kill();
    ASSERT_TRUE(second.Plays("wait master within 60\nwait no standing 1 0 0"));
    ASSERT_TRUE(third.Plays("wait no standing 1 0 0\nkill 2\nwait bonuses 1"));

    // The switch is logged as an error, so it has to be allowed before the program is suspended.
    // The third client takes over meanwhile, and the second reads of it in its log after resuming.
    ASSERT_TRUE(second.Plays(R"(allow error "Switch master"
                                wait no object StatTable
                                suspend
                                sleep 2)"));
    ASSERT_TRUE(third.Plays("wait master within 10"));
    ASSERT_TRUE(second.Plays(R"(resume
                                expect log "Switch master based on the =Pause=")"));

    ASSERT_TRUE(third.Plays("leave-battle\nwait scene Hangar_Lumbrook_Standart within 60"));
    // With the third gone the role returns to the second, and the absence of the end button shows
    // that the battle still runs.
    ASSERT_TRUE(second.Plays("wait master\nwait no standing 3 1 0\nexpect no object btnEnd"));
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

TEST(BattleAcrossClients, TheBattleOutlivesAMasterWhoQuitsThroughTheMenu)
{
    OnlineBackend backend(Options("", R"("battleDuration": 300)"));
    OnlineGame first(backend);
    OnlineGame second(backend);
    OnlineGame third(backend);
    ASSERT_TRUE(Enters(first, 1));
    ASSERT_TRUE(Enters(second, 2));
    ASSERT_TRUE(Enters(third, 3));

    ASSERT_TRUE(first.Plays(R"(expect master
                               key Escape
                               sleep 0.3
                               tap StatTable/Parts/Quit/btnExit
                               wait scene Hangar_Lumbrook_Standart within 60)"));
    // Leaving early is reported to the server as an improper end, with 99 for the place.
    EXPECT_TRUE(backend.Hears({"/battle/end", R"("place":99)", R"("isProperBattleEnd":0)"}));
    // An orderly exit is noticed at once, so 10 seconds are enough here, against 60 after a killed
    // process.
    ASSERT_TRUE(second.Plays("wait master within 10\nwait no standing 1 0 0"));
    // The new master is the one killed, and his bonus must still appear on both remaining clients.
    ASSERT_TRUE(third.Plays("wait no standing 1 0 0\nexpect no master\nkill 2\nwait bonuses 1"));
    ASSERT_TRUE(second.Plays("wait bonuses 1\nexpect no object btnEnd"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    EXPECT_EQ(third.Program().Finish(), 0) << third.Program().Output();
}

TEST(BattleAcrossClients, ANewcomerWhomTheMasterNeverGivesATeamGoesBackToTheHangar)
{
    OnlineBackend backend(Options(R"("GameMode": 2)", R"("battleDuration": 300)"));
    OnlineGame first(backend);
    OnlineGame second(backend);
    ASSERT_TRUE(Enters(first, 1));

    // The master's program stands still: the relay keeps him in the room for a while, and he answers nobody.
    first.Program().Kill(SIGSTOP);
    // Enters would wait for a vehicle that cannot come, so the script enters by itself and expects
    // the message instead.
    ASSERT_TRUE(second.Plays(R"(enter-battle 801
                                wait text "The connection to the game server was lost." within 60
                                expect no object Vehicle_2
                                tap btnOk
                                wait scene Hangar_Lumbrook_Standart within 60)"));
    EXPECT_TRUE(backend.Hears({"/player/log", "action=disconnect", "cause=NoResponseFromMaster"}));
}

TEST(BattleAcrossClients, BothSeeTheMapsBonusesAndALatecomerGetsANewRoom)
{
    OnlineBackend backend(Options("", R"("battleDuration": 300)", R"("minPlayersForBonusesSpawn": 2)"));
    OnlineGame first(backend);
    OnlineGame second(backend);
    ASSERT_TRUE(Enters(first, 1));
    // The second client sees the player count of the room from the map page, before joining it.
    ASSERT_TRUE(second.Plays(R"(open-page MapSelection
                                wait text "1" in scnb_Lumbrook_1/Players)"));
    ASSERT_TRUE(Enters(second, 2));

    // The bonuses do not come at once: none for 20 seconds, then four. One taken by the second
    // client leaves three on both.
    ASSERT_TRUE(first.Plays("expect bonuses 0 for 20\nwait bonuses 4 within 60"));
    ASSERT_TRUE(second.Plays("wait bonuses 4\nstand-on-bonus\nwait bonuses 3"));
    ASSERT_TRUE(first.Plays("wait bonuses 3"));

    OnlineGame latecomer(backend);
    // Actor 1 is what proves the new room: in the running battle the latecomer would have been
    // actor 3.
    EXPECT_TRUE(Enters(latecomer, 1));
}

} // namespace
