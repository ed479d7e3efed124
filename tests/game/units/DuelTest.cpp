/*
 * Plays two clients against one backend and checks on each of them what the other did: hits, a
 * bonus bought for the attack value, and the end of that bonus at death. The scripts take turns,
 * so what one player does is in place before the other looks for its effect. The second test gives
 * one client the other's player number and checks that his soldier leaves the battle on both.
 */
#include "support/OnlineGame.h"

namespace {

TEST(Duel, HitsAKillAndABoughtBonusLookTheSameOnBothClients)
{
    const OnlineBackend backend(R"({"server": {"newProfile": {"Gold": 20}}, "options": {
        "GameData": {"maxInactivityTime": 1000, "respawnTime": 6}, "BotSettings": {"isBotsEnabled": false}}})");
    OnlineGame victim(backend);
    OnlineGame shooter(backend);
    const std::string enter = "enter-battle 801\nwait soldier copy visible 1 within 90\nwait soldier visible 1\n";
    ASSERT_TRUE(victim.Plays("enter-battle 801\nwait object Vehicle_1 within 90"));
    ASSERT_TRUE(shooter.Plays(enter + "arm 100\nsleep 1\nmeet-rival\nsleep 1\nsight body\nsleep 0.5\nsight body"));
    ASSERT_TRUE(victim.Plays("wait soldier copy visible 1\narm 101"));

    // The trigger is held only until the count falls to 29, so a single round is fired; 90 to 110
    // is the attack value 100 give or take a tenth.
    ASSERT_TRUE(shooter.Plays(R"(key LeftControl down
                                 wait soldier rounds 29
                                 key LeftControl up
                                 wait soldier copy wounds 90 110
                                 expect soldier GivenDamage 90 110
                                 expect soldier Hits 1)"));
    ASSERT_TRUE(victim.Plays("expect soldier TakenDamage 90 110\nexpect soldier TakenHits 1"));

    // Again one round, now with bounds four times those of the body shot; then the fire is held
    // until no armour is left.
    ASSERT_TRUE(shooter.Plays(R"(sight head
                                 key LeftControl down
                                 wait soldier rounds 28
                                 key LeftControl up
                                 wait soldier copy wounds 360 440
                                 expect soldier Hits 2
                                 key LeftControl down
                                 wait soldier copy armour 0
                                 key LeftControl up)"));
    ASSERT_TRUE(victim.Plays("wait tappable btnBuyBonusAttack\ntap btnBuyBonusAttack\nwait soldier visible 0"));
    // 101 raised by half is 151.5, and the fraction is dropped.
    ASSERT_TRUE(victim.Plays("wait soldier attack 151\nwait text \"2\" in Effects"));
    ASSERT_TRUE(shooter.Plays("wait soldier copy visible 1\nwait soldier copy wounds 0\n"
                              "expect soldier copy attack 151 for 2"));

    ASSERT_TRUE(victim.Plays("perish\nexpect soldier attack 101 for 1"));
    ASSERT_TRUE(shooter.Plays("expect soldier copy attack 101"));
    EXPECT_EQ(shooter.Program().Finish(), 0) << shooter.Program().Output();
    EXPECT_EQ(victim.Program().Finish(), 0) << victim.Program().Output();
}

TEST(Duel, APlayerWhoMeetsHimselfLeaves)
{
    const OnlineBackend backend(
        R"({"options": {"GameData": {"maxInactivityTime": 1000}, "BotSettings": {"isBotsEnabled": false}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);
    ASSERT_TRUE(first.Plays("enter-battle 801\nwait object Vehicle_1 within 90\npose-as 2"));
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90"));
    // The range 0 to 99999 is wide enough for any soldier, so the wait ends only when there is
    // none.
    EXPECT_TRUE(first.Plays("wait no soldier armour 0 99999 within 10"));
    EXPECT_TRUE(second.Plays("wait no soldier copy armour 0 99999 within 10"));
}

} // namespace
