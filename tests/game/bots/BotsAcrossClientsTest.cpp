#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

/// The record "ID:TEAM:KILLS:DEATHS" that `table` prints for that unit, or the whole output when there is none.
std::string RecordOf(OnlineGame& game, int id)
{
    game.Program().Send("table");
    const std::optional<std::string> line = game.Program().WaitForLine("table");
    const std::string wanted = fmt::format(" {}:", id);
    const size_t start = line ? line->find(wanted) : std::string::npos;
    if (start == std::string::npos)
        return "no record of " + std::to_string(id) + " in:\n" + game.Program().Output();
    return line->substr(start + 1, line->find(' ', start + 1) - start - 1);
}

TEST(BotsAcrossClients, MakeRoomForAPlayerAndFightOnUnderEachMaster)
{
    // The bots carry no devices here: a throw holds fire, and mines and drones thin the field out, which on a busy
    // machine could leave a minute without a shot. Their devices across a hand-over are played elsewhere.
    const OnlineBackend backend(
        R"({"options": {"GameData": {"maxInactivityTime": 1000, "respawnTime": 2},
            "BotSettings": {"minBotEngageDelay": 0, "maxBotEngageDelay": 0, "targetBot": {"consumables": []},
                "fighterBot": {"consumables": []}, "agressorBot": {"consumables": []}}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);
    const std::string fight = "wait bots own 8\nwait bots walking 3 8\nwait bots firing 1 8 within 90\n";

    ASSERT_TRUE(first.Plays("enter-battle 801\nwait bots all 9 within 90"));
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nwait bots all 8"));
    ASSERT_TRUE(first.Plays("wait bots all 8"));
    ASSERT_TRUE(second.Plays("wait bots scored 1 8 within 90"));

    ASSERT_TRUE(first.Plays("hand-bots-over\nwait bots own 0"));
    ASSERT_TRUE(second.Plays(fight + "sleep 1\nhand-bots-over"));
    // A respawn that comes before the new master's spawn point is logged and drawn locally, which a busy machine
    // may well see. So is a hit on a bot that reaches the old master after it has handed the bots over and before the
    // relay names the heir: it is still the master and takes the hit, but the bot's brain has already left it, and a
    // hit for a brain that is not here is an error that changes nothing else.
    ASSERT_TRUE(first.Plays("allow error \"Warning in SpawnPoints\"\nallow error \"its brain is not registered\"\n" +
                            fight + "wait bots dead 1 8 within 60"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();

    // The bots that lay dead when the first client left come back, whoever falls meanwhile, and the fight goes on.
    ASSERT_TRUE(second.Plays("allow error \"Warning in SpawnPoints\"\nallow error \"its brain is not "
                             "registered\"\nwait bots own 8 9\nwait bots-back within 90\n"
                             "wait bots firing 1 9 within 90"));
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

TEST(BotsAcrossClients, KeepTheTeamsLevelAndOutliveAMasterWhoFallsSilent)
{
    const OnlineBackend backend(
        R"({"server": {"newProfile": {"GameMode": 2}}, "options": {"GameData": {"maxInactivityTime": 1000},
            "BotSettings": {"minBotEngageDelay": 0, "maxBotEngageDelay": 0}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);

    ASSERT_TRUE(first.Plays("enter-battle 801\nwait bots all 9 within 90"));
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nwait bots all 8"));
    ASSERT_TRUE(first.Plays("wait bots all 8\nexpect bots friendly 3 4"));

    first.Program().Kill();
    ASSERT_TRUE(second.Plays("wait bots own 8 9 within 60\nwait bots walking 3 9\nwait bots firing 1 9 within 60"));
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

TEST(BotsAcrossClients, ANewcomerSeesTheKillsAndDeathsThatABotHadBeforeHeCame)
{
    const OnlineBackend backend(R"({"options": {"GameData": {"maxInactivityTime": 1000, "respawnTime": 2},
                                    "BotSettings": {"minBotCount": 1, "maxBotCount": 1}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);

    ASSERT_TRUE(first.Plays(R"(enter-battle 801
                               wait bots all 1 within 90
                               calm-bots 0.1
                               fall-to-bot 900
                               hurt-bot 900 9999
                               wait bot 900 dead within 5
                               sleep 2)"));
    ASSERT_EQ(RecordOf(first, 900), "900:0:1:1");
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nwait bots all 1\nsleep 1"));
    EXPECT_EQ(RecordOf(second, 900), "900:0:1:1");
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

TEST(BotsAcrossClients, TheMapsTileCountsTheBotsOfAnOpenRoom)
{
    const OnlineBackend backend(
        R"({"options": {"GameData": {"maxInactivityTime": 1000}, "BotSettings": {"minBotCount": 3, "maxBotCount": 3}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);

    ASSERT_TRUE(first.Plays("enter-battle 801\nwait bots all 3 within 90"));
    ASSERT_TRUE(second.Plays(R"(open-page MapSelection
                                wait text "4" in scnb_Lumbrook_1/Players within 10)"));
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

} // namespace
