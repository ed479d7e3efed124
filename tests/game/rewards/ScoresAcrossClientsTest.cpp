#include "backend/game_server/Database.h"
#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

constexpr const char* OPTIONS =
    R"({"options": {"BotSettings": {"isBotsEnabled": false}, "AdsServices": {"ApplovinMax": null},
    "HangarController": {"hideScoresTillLevel": 0},
    "GameData": {"maxInactivityTime": 1000, "maxPing": 5000, "maxMasterPing": 5000, "deltaAp": 5000,
                 "respawnTime": 2, "battleDuration": 60}},
    "server": {"newProfile": {"IsSocialActivated": true}}})";

constexpr const char* LEAVE_FINAL_TABLE = R"(wait tappable btnEnd within 90
                                             tap btnEnd
                                             wait scene Hangar_Lumbrook_Standart within 60
                                             wait tappable btnOkMain within 60
                                             tap btnOkMain
                                             )";

// As the account 987 of the networks' stand-in, from the social tab; the hangar then loads again.
constexpr const char* LOG_IN_TO_VK = R"(tap btnPullPanel
                                        sleep 1
                                        wait tappable btnSettings
                                        tap btnSettings
                                        wait tappable btnSocials
                                        tap btnSocials
                                        wait object Socials/Wrapper
                                        tap LoginItemVkontakte/LoginGroup/btnLogin
                                        wait object VkLoginPanel within 5
                                        tap VkLoginPanel/Window/Allow
                                        wait scene LoadingScene within 10
                                        wait tappable btnToBattle within 90)";

constexpr const char* SHARE_TEXT = "Я поднялся в рейтинге! Мест: +1";

// The window of the climb covers the main menu as soon as the rows are compared, so the box itself is seen only once
// the window has been closed. Every battle is a duel on the same map, whose players count from 1 in the order that
// they came in; the first battle of a player's day is paid double.
TEST(ScoresAcrossClients, ThePlayerWhoClimbedSeesHisRowPassTheOthers)
{
    OnlineBackend backend(OPTIONS);
    OnlineGame first(backend, "ru");
    OnlineGame second(backend);
    OnlineGame third(backend);

    // All three have nothing yet, so the last to come is third on every board; a kill puts him first.
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_1 within 90\nsleep 1"));
    ASSERT_TRUE(third.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nsleep 1"));
    ASSERT_TRUE(third.Plays("wait standing 1 0 0\nkill 1\nwait standing 2 1 0"));
    ASSERT_TRUE(second.Plays(LEAVE_FINAL_TABLE));
    ASSERT_TRUE(third.Plays(LEAVE_FINAL_TABLE));

    EXPECT_TRUE(third.Plays(R"(wait object ScoresAnimation/Holder within 60
                               wait text "Places: +2!" within 10
                               expect no tappable btnOk
                               wait tappable btnOk within 20
                               expect text "1. Soldier3"
                               expect text "+2"
                               tap btnOk
                               wait object MainMenu/ScoresBox/ScoresBoxWrapper within 10
                               expect no object ScoresAnimation/Holder)"));
    EXPECT_TRUE(second.Plays("expect no object ScoresAnimation/Holder for 5"));

    // Now they differ: the third has a kill's experience, the first and the second none, in that order. Two kills
    // take the first, a Russian who shares from VK, past the third alone.
    ASSERT_TRUE(first.Plays(std::string("allow error \"socialService.IsLoggedIn\"\n") + LOG_IN_TO_VK));
    ASSERT_TRUE(first.Plays("enter-battle 801\nwait object Vehicle_1 within 90\nsleep 1"));
    ASSERT_TRUE(second.Plays("enter-battle 801\nwait object Vehicle_2 within 90\nsleep 1"));
    for (int kill = 1; kill <= 2; ++kill) {
        ASSERT_TRUE(first.Plays(fmt::format("wait standing 2 0 {}\nkill 2\nwait standing 1 {} 0", kill - 1, kill)));
        // The table of his death stands only until he rises, which may already be over by now.
        ASSERT_TRUE(second.Plays(fmt::format("wait standing 2 0 {}\nwait no object StatTable within 20", kill)));
    }
    ASSERT_TRUE(second.Plays(LEAVE_FINAL_TABLE));
    ASSERT_TRUE(first.Plays(LEAVE_FINAL_TABLE));

    EXPECT_TRUE(first.Plays(R"(wait object ScoresAnimation/Holder within 60
                               wait playing "LeaderBoardWindow" within 5
                               wait text "Мест: +1!" within 10
                               expect no tappable PlaceChange(Clone)/Window/Buttons/btnShare
                               wait tappable btnOk within 20
                               expect text "1. Soldier1"
                               expect text "2. Soldier3"
                               tap PlaceChange(Clone)/Window/Buttons/btnShare
                               expect no tappable PlaceChange(Clone)/Window/Buttons/btnShare for 6
                               wait tappable PlaceChange(Clone)/Window/Buttons/btnShare within 5
                               tap btnOk
                               wait object MainMenu/ScoresBox/ScoresBoxWrapper within 10)"));
    EXPECT_TRUE(backend.Hears({"/vk/method/wall.post", SHARE_TEXT}));
    EXPECT_TRUE(second.Plays("expect no object ScoresAnimation/Holder for 5"));

    backend::Database data(backend.DatabaseFile());
    const auto experience = [&](int player) {
        return data.Row("SELECT json_extract(data, '$.Experience') FROM profiles WHERE player = ?", player)->Int(0);
    };
    EXPECT_GT(experience(1), experience(3));
    EXPECT_GT(experience(3), experience(2));

    // One post, with the screenshot that the stand-in keeps as the player's photo: the button takes no second tap
    // until the post is done.
    const std::vector<backend::SqlRow> posts = data.Rows("SELECT message, attachments FROM vk_posts WHERE owner = 987");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Text(0), SHARE_TEXT);
    EXPECT_TRUE(posts[0].Text(1).starts_with("photo987_")) << posts[0].Text(1);

    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    EXPECT_EQ(third.Program().Finish(), 0) << third.Program().Output();
}

} // namespace
