#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

/// Short waits, and the named sections' further members. The bots are all fighters.
std::string Options(std::string_view newProfile, std::string_view gameData, std::string_view botSettings,
                    std::string_view bonusDispatcher = "")
{
    return fmt::format(R"({{"server": {{"newProfile": {{{}}}, "battle": {{"BonusDispatcher": {{{}}}}}}},
        "options": {{"BotSettings": {{{}}},
        "GameData": {{"maxInactivityTime": 1000, "maxPing": 5000, "maxMasterPing": 5000, "deltaAp": 5000, {}}},
        "MatchmakerSettings": {{"rules": [{{"battlesLimit": 1000000, "normalRoomChance": 100,
            "fighterBotBeforeLastRoomChance": 1, "fighterBotLastRoomChance": 1, "fighterBotNormalRoomChance": 1,
            "fighterBotNextRoomChance": 1, "fighterBotAfterNextRoomChance": 1}}]}}}}}})",
                       newProfile, bonusDispatcher, botSettings, gameData);
}

/// So many fighters, which always use the consumables of these ids. Once the room is filled, a further bot comes in
/// only so many seconds after the last one; the delay holds nobody's fire.
std::string Fighters(int count, std::string_view consumables, int entryDelay = 0)
{
    return fmt::format(R"("minBotCount": {0}, "maxBotCount": {0}, "minBotEngageDelay": {2}, "maxBotEngageDelay": {2},
        "fighterBot": {{"maxTurretRotation": 50, "consumables": [{1}]}})",
                       count, consumables, entryDelay);
}

/// Two players in a battle of their own, the first of them the master.
class MinesAcrossClients : public testing::Test {
protected:
    /// `onEntering` are the master's steps as soon as his soldier is in the battle.
    explicit MinesAcrossClients(const std::string& options = Options("", R"("respawnTime": 3)",
                                                                     R"("isBotsEnabled": false)"),
                                std::string onEntering = "")
        : backend(options), onEntering(std::move(onEntering))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(first.Plays("enter-battle 801\nwait object Vehicle_1 within 90\n" + onEntering + "sleep 1"));
        ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nsleep 1\nwait standing 1 0 0"));
        ASSERT_TRUE(first.Plays("wait standing 2 0 0\nstand-at 0 0.1 -40"));
    }

    void TearDown() override
    {
        EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
        EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    }

    const OnlineBackend backend;
    const std::string onEntering;
    OnlineGame first{backend};
    OnlineGame second{backend};
};

TEST_F(MinesAcrossClients, AShotMineKillsForTheShooterAndSetsOffTheNextOneAMomentLater)
{
    // The blast of his own mine, which takes most of his armour, finishes the owner; the kill is the shooter's.
    ASSERT_TRUE(first.Plays("put-device Landmine 5\nsleep 2.5\nhurt-bot 1 300"));
    ASSERT_TRUE(second.Plays("wait mines 1\nshoot-mine"));
    ASSERT_TRUE(first.Plays("wait mines 0 within 10\nwait standing 2 1 0\nexpect standing 1 0 1"));
    ASSERT_TRUE(second.Plays("wait mines 0\nwait standing 2 1 0\nexpect standing 1 0 1"));

    // Two armed mines three metres apart: an enemy on the first sets off both, the second a moment later. The owner
    // sees the enemy slide from where he stood to the first mine, so he waits beside it, away from the second, which
    // he would set off himself on the way from anywhere else, and within reach of both blasts once on the first. The
    // owner plants them once he is back in the battle, then stands out of their reach.
    ASSERT_TRUE(second.Plays("stand-at 0 0.1 -37.5"));
    ASSERT_TRUE(first.Plays("wait soldier wounds 0 within 30\nwait soldier visible 1 within 10\n"
                            "wait near 2 0 0.1 -37.5 0.5 within 10\nstand-at 0 0.1 -40\nput-device Landmine 5\n"
                            "stand-at by 3 0 0\nput-device Landmine 5\nstand-at by 0 0 10\nwait mines 2\nsleep 2.5"));
    ASSERT_TRUE(second.Plays("wait mines 2\nhurt-bot 2 1"));
    // By the owner's clock, which a loaded machine's long frames stretch: such a frame can hold both blasts.
    first.Program().Send("wait mines-gone-apart 0.05 0.25 within 10\nprint \"[chained]\"");
    ASSERT_TRUE(second.Plays("stand-on-mine\nwait mines 0 within 10\nwait soldier TakenHitsLandmine 2"));
    EXPECT_TRUE(first.Program().WaitForLine("[chained]")) << first.Program().Output();
}

/// Team mode and a fighter on each side, which plants a mine whenever it picks up a bonus: here only when told, since
/// nothing else drops bonuses. Once fallen, it stays dead.
class BotMinesInTeams : public MinesAcrossClients {
protected:
    BotMinesInTeams()
        : MinesAcrossClients(Options(R"("GameMode": 2)", R"("respawnTime": 600)",
                                     Fighters(2, R"({"id": 5, "chance": 100})", 600), R"("bonusesInRoom": 0)"))
    {
    }
};

TEST_F(BotMinesInTeams, ABotsMineGoesOffForAnEnemysDeviceAndNotForItsOwnTeamsWhicheverTheMasterIsOn)
{
    ASSERT_TRUE(first.Plays("wait bots all 2\nwait bots friendly 1\nbot-takes-bonus all\nwait mines 2\n"
                            "hurt-bot all 100000\nwait bots dead 2"));
    ASSERT_TRUE(second.Plays("wait bots friendly 1\nwait mines 2\nsleep 2.5"));

    // Each player's own drone on the mine of his own team's bot: both mines keep still, on the master's copy.
    ASSERT_TRUE(second.Plays("put-device TurretDrone 7 on mine of friendly"));
    ASSERT_TRUE(first.Plays("put-device TurretDrone 7 on mine of friendly\nexpect mines 2 for 0.5"));

    // Nor does a player on the mine of his own team's bot set it off.
    ASSERT_TRUE(second.Plays("stand-on-mine of friendly"));
    ASSERT_TRUE(first.Plays("stand-on-mine of friendly\nexpect mines 2 for 1"));

    // An enemy's drone sets either off.
    ASSERT_TRUE(first.Plays("put-device TurretDrone 7 on mine of enemy\nwait mines 0 of enemy within 10"));
    ASSERT_TRUE(second.Plays("wait mines 1\nput-device TurretDrone 7 on mine of enemy\nwait mines 0 within 10"));
    ASSERT_TRUE(first.Plays("wait mines 0 within 10"));
}

/// One fighter, which heals below 30 % of its 1350 and plants a mine after a bonus. It holds its fire, so that nobody
/// falls and no kill bonus brings a mine before the test asks for one.
class BotKitAcrossClients : public MinesAcrossClients {
protected:
    BotKitAcrossClients()
        : MinesAcrossClients(Options("", R"("respawnTime": 3)",
                                     Fighters(1, R"({"id": 3, "chance": 100}, {"id": 5, "chance": 100})", 600),
                                     R"("bonusesInRoom": 0)"),
                             "wait bots all 1\nhold-bots-fire\n")
    {
    }
};

TEST_F(BotKitAcrossClients, TheOtherClientSeesABotHealAndItsMineOutlivesItsRemovalUnderANewMaster)
{
    ASSERT_TRUE(first.Plays("wait bots all 1\nwait bot 900 whole"));
    // The bot wanders while the second player walks up to it, so he keeps by it until he sees it.
    ASSERT_TRUE(second.Plays("wait bots all 1\nmeet 900\nexpect no object Wrapper/Consumable"));
    ASSERT_TRUE(first.Plays("hurt-bot 900 1000\nwait armour 900 0.5 within 10"));
    // Then both keep some forty metres from the bot, wherever it has wandered, and the bot's master sees the other
    // go before it plants: a mine at its feet would go off for either as soon as it is armed.
    ASSERT_TRUE(second.Plays("wait object Wrapper/Consumable within 10\nstand-away-from 900 -3 0.1 40"));

    // The mine is the first client's, and stays his when the bots go over to the other. Both copies outlive the bot
    // and the arming.
    ASSERT_TRUE(first.Plays("wait apart 2 900 20 within 5\nstand-away-from 900 3 0.1 40\nbot-takes-bonus 900\n"
                            "wait mines 1\nhand-bots-over\nwait bots own 0"));
    ASSERT_TRUE(
        second.Plays("wait bots own 1\nremove-bot 900\nwait bots all 0\nwait mines 1\nsleep 3\nexpect mines 1"));
    ASSERT_TRUE(first.Plays("wait bots all 0\nexpect mines 1"));

    // It still goes off for an enemy, and the new master, who took the bot out, sees the blast too.
    ASSERT_TRUE(second.Plays("stand-on-mine\nwait mines 0 within 10\nwait blast here 2 within 0.5\nsleep 2"));
    ASSERT_TRUE(first.Plays("wait mines 0\nsleep 2"));
}

/// Team mode and a fighter a side, which launches its gun drone at the respawn after a death.
class BotDronesInTeams : public MinesAcrossClients {
protected:
    BotDronesInTeams()
        : MinesAcrossClients(Options(R"("GameMode": 2)", R"("respawnTime": 3)",
                                     Fighters(2, R"({"id": 7, "chance": 100})", 600), R"("bonusesInRoom": 0)"))
    {
    }
};

TEST_F(BotDronesInTeams, ABotsDroneFightsOnUnderANewMasterSparingHisTeamAndGoesWithHim)
{
    // The first player's team mate dies twice, and comes back with his drone, which is the first client's.
    ASSERT_TRUE(first.Plays("wait bots all 2\nwait bots friendly 1\nhurt-bot friendly 100000\nwait bots dead 1\n"
                            "wait bots dead 0 within 10\nhurt-bot friendly 100000\nwait devices 1 within 20"));
    ASSERT_TRUE(second.Plays("wait bots friendly 1\nwait devices 1"));

    // The master changes, and the drone goes on hunting the enemy and sparing its owner's team mate. The second
    // player's own team mate goes first: the drone aims at the first enemy in its reach by their coming into the
    // battle, and that bot came before the player, so its wanderings would decide whom the drone shoots. The drone's
    // owner stands by it and fights too, so under the new master it holds its fire: its rifle's shots need no trip
    // across the relay, and could kill the player before the drone's first shot reaches him.
    ASSERT_TRUE(first.Plays("stand-by-device\nhand-bots-over\nwait bots own 0"));
    ASSERT_TRUE(second.Plays("wait bots own 2\nhold-bots-fire\nremove-bot friendly\nwait bots all 1\nstand-by-device\n"
                             "wait soldier TakenHitsTurretDrone 1 within 20\nexpect devices 1"));
    ASSERT_TRUE(first.Plays("expect devices 1\nexpect soldier TakenHitsTurretDrone 0"));

    // When the new master takes its bot out, the drone goes with him on both clients, and the battle goes on.
    ASSERT_TRUE(second.Plays("remove-bot enemy\nwait bots all 0\nwait devices 0 within 10\nsleep 2"));
    ASSERT_TRUE(
        first.Plays("wait bots all 0\nwait devices 0 within 10\nexpect soldier TakenHitsTurretDrone 0\nsleep 1"));
}

} // namespace
