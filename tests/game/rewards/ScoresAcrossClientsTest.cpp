#include "support/OnlineGame.h"

namespace {

constexpr const char* OPTIONS =
    R"({"options": {"BotSettings": {"isBotsEnabled": false}, "AdsServices": {"ApplovinMax": null},
    "HangarController": {"hideScoresTillLevel": 0},
    "GameData": {"maxInactivityTime": 1000, "maxPing": 5000, "maxMasterPing": 5000, "deltaAp": 5000,
                 "respawnTime": 2, "battleDuration": 40}},
    "server": {"newProfile": {"IsSocialActivated": true}}})";

constexpr const char* LEAVE_FINAL_TABLE = R"(wait tappable btnEnd within 90
                                             tap btnEnd
                                             wait scene Hangar_Lumbrook_Standart within 60
                                             )";

// The window of the climb covers the main menu as soon as the rows are compared, so the box itself is seen only once
// the window has been closed.
TEST(ScoresAcrossClients, ThePlayerWhoClimbedSeesHisRowPassTheOthers)
{
    const OnlineBackend backend(OPTIONS);
    OnlineGame first(backend);
    OnlineGame second(backend);
    OnlineGame third(backend);

    // All three have nothing yet, so the last to come is third on every board; a kill puts him first.
    ASSERT_TRUE(first.Plays("enter-battle 801\nwait object Vehicle_1 within 90\nsleep 1"));
    ASSERT_TRUE(third.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nsleep 1"));
    ASSERT_TRUE(third.Plays("wait standing 1 0 0\nkill 1\nwait standing 2 1 0"));
    ASSERT_TRUE(first.Plays(LEAVE_FINAL_TABLE));
    ASSERT_TRUE(third.Plays(std::string(LEAVE_FINAL_TABLE) + "wait tappable btnOkMain within 60\ntap btnOkMain"));

    EXPECT_TRUE(third.Plays(R"(wait object ScoresAnimation/Holder within 60
                               wait text "+2 places!" within 10
                               expect no tappable btnOk
                               wait tappable btnOk within 20
                               expect text "1. Soldier3"
                               expect text "+2"
                               tap btnOk
                               wait object MainMenu/ScoresBox/ScoresBoxWrapper within 10
                               expect no object ScoresAnimation/Holder)"));
    EXPECT_TRUE(first.Plays("expect no object ScoresAnimation/Holder for 5"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    EXPECT_EQ(third.Program().Finish(), 0) << third.Program().Output();
}

} // namespace
