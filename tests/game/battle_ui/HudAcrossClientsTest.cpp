/*
 * Runs two clients against one backend, each told by a script what to do and what to wait for, to
 * see a phrase and a friend request work between players.
 */
#include "support/OnlineGame.h"

namespace {

TEST(HudAcrossClients, TwoPlayersTalkAndAskToBeFriends)
{
    const OnlineBackend backend(
        R"({"options": {"GameData": {"maxInactivityTime": 1000, "battleDuration": 40},
            "BotSettings": {"isBotsEnabled": false}}})");
    OnlineGame first(backend);
    OnlineGame second(backend);

    // Nobody can speak in the first 15 seconds of a run.
    ASSERT_TRUE(first.Plays("sleep 15\nenter-battle 801\nwait object Vehicle_1 within 90"));
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90"));

    // With bots switched off, a count of 2 means the second player is here, so the call for help
    // is not made before he can hear it.
    ASSERT_TRUE(first.Plays(R"(wait text "2" in Clock/Alive
                               open-commands
                               tap Commands/HelpMe)"));
    ASSERT_TRUE(second.Plays(R"(wait text "Help me!" in ChatPanel)"));

    ASSERT_TRUE(first.Plays(R"(wait tappable btnAddToFriends within 60
                               tap btnAddToFriends
                               wait object MessageBox/Wrapper
                               expect no object btnAddToFriends)"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
}

} // namespace
