#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

// The drawer must have come to rest: a tap during its slide only plays the click.
constexpr const char* OPEN_CHAT = R"(tap btnPullPanel
                                     wait tappable btnChat
                                     sleep 1
                                     tap btnChat
                                     wait page Chat
                                     wait text "Country")";
/// From a hangar that has just started: the clans board of the leaderboard box, and an application to Iron Ravens.
constexpr const char* JOIN_FROM_THE_BOARD = R"(wait tappable MainMenu/ScoresBox/ScoresBoxWrapper/Toggle within 20
tap MainMenu/ScoresBox/ScoresBoxWrapper/Toggle
sleep 1
wait text "Iron Ravens" in ScoresBoxWrapper/Window/List within 10
tap "Iron Ravens"
wait tappable ClanJoin/Label
tap ClanJoin/Label
wait text "Apply to join the clan Iron Ravens?"
tap btnYes)";

// Once the drawer is out, it stays out.
constexpr const char* REOPEN_CHAT = R"(wait tappable btnChat
                                       tap btnChat
                                       wait page Chat)";

std::string Say(std::string_view text)
{
    return "tap Input\ntype \"" + std::string(text) + "\"\ntap btnSend";
}

/// Players above the levels of the chat and the squads, the first of them a moderator.
constexpr const char* ABOVE_THE_CHATS_LEVEL =
    R"({"options": {"BotSettings": {"isBotsEnabled": false},
                    "AdsServices": {"ApplovinMax": null}, "HangarController": {"hideScoresTillLevel": 0}},
        "server": {"newProfile": {"Experience": 5000, "LastLevelUpAward": 7, "IsSocialActivated": true},
                   "notifications": [], "moderators": [1]}})";

/// Two players of one backend.
struct ChatAcrossClients : testing::Test {
    OnlineBackend backend{ABOVE_THE_CHATS_LEVEL};
    OnlineGame writer{backend};
    OnlineGame reader{backend};
};

} // namespace

TEST_F(ChatAcrossClients, WhatOneWritesInTheCountrysRoomTheOtherReadsOnce)
{
    ASSERT_TRUE(reader.Plays(OPEN_CHAT));
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + "\n" + Say("hi") + R"(
                              wait text "hi" in Rooms
                              expect text "Soldier1" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/chat/setMessage", "room=country", "message=hi"}));
    ASSERT_TRUE(reader.Plays(R"(wait text "hi" in Rooms within 10
                                expect text "Soldier1" in Rooms)"));
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}

// The hangar's start and its leaderboard load the chat before the window is first opened; when the server refuses both,
// and the window's own first load too, the room that the button opens on comes with a later answer.
TEST(ChatInTheHangar, OpensOnTheCountrysRoomThoughTheServerRefusedItsFirstLoads)
{
    OnlineBackend backend(ABOVE_THE_CHATS_LEVEL, {"server.faults=POST /chat/getMessages times 3 status 500"});
    OnlineGame game(backend);
    ASSERT_TRUE(game.Plays(std::string(R"(allow error "Can't load chat data"
                                          allow error "Result text: ")") +
                           "\n" + OPEN_CHAT + "\n" + Say("hi") + "\nwait text \"hi\" in Rooms"));
    EXPECT_TRUE(backend.Hears({"/chat/setMessage", "room=country", "message=hi"}));
    EXPECT_EQ(game.Program().Finish(), 0) << game.Program().Output();
}

// Two players who meet in the country's room: they become friends, the captain takes the other into his squad from the
// chat, they fight in one room, and each then finds the other on the leaderboard's friends page. This is the road that
// the README gives for two friends, at the levels that the game sets.
TEST_F(ChatAcrossClients, TwoWhoMeetInTheChatBefriendFightAsASquadAndFindEachOtherOnTheBoard)
{
    ASSERT_TRUE(reader.Plays(std::string(OPEN_CHAT) + "\n" + Say("take me") + R"(
                              wait text "take me" in Rooms)"));
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + R"(
                              wait text "take me" in Rooms within 10
                              tap "Soldier2"
                              wait tappable AddRemoveFriends/lblAddToFriends
                              tap AddRemoveFriends/lblAddToFriends
                              wait text "Your friend request has been sent to Soldier2."
                              tap "OK"
                              tap btnBack
                              wait page MainMenu)"));
    ASSERT_TRUE(reader.Plays(R"(wait text "1" in Friends/Badge within 6
                                tap Friends
                                wait text "wants to be your friend" in Rooms
                                tap btnOk
                                wait text "are friends now."
                                tap "OK"
                                tap Strip/Tabs/Content/Country)"));
    EXPECT_TRUE(backend.Hears({"/player/acceptFriend"}));

    ASSERT_TRUE(writer.Plays(R"(tap btnSquad
                                wait text "Squad of Soldier1"
                                wait object PlayerRow(Clone)/Ready
                                sleep 2
                                tap AddPlayer
                                wait page Chat
                                wait text "take me" in Rooms
                                wait object Message(Clone)/btnInvite
                                tap "Soldier2"
                                wait tappable InviteToPlatoon/Label
                                tap InviteToPlatoon/Label
                                wait text "Soldier2 has been invited."
                                tap "OK"
                                expect no object Message(Clone)/btnInvite)"));
    EXPECT_TRUE(backend.Hears({"/platoons/player/add"}));
    // His open chat asks the server every 5 s, and the invitation comes with its answer.
    ASSERT_TRUE(reader.Plays(R"(wait text "Soldier1 invites you" within 10
                                tap Invitation/btnYes
                                wait tappable btnReady
                                tap btnReady)"));

    // His row in the squad's window opens the same profile as the chat's menu.
    ASSERT_TRUE(writer.Plays(R"(tap btnBack
                                wait page MainMenu
                                tap btnSquad
                                wait text "Squad of Soldier1"
                                wait text "Soldier2" in Squad within 10
                                wait no object PlayerRow(Clone)/NotReady within 10
                                tap "Soldier2"
                                wait tappable ProfileInfoButton/Label
                                tap ProfileInfoButton/Label
                                wait page PlayerInfo
                                wait text "Soldier2" in Nick
                                key Escape
                                wait no page PlayerInfo)"));

    // The captain leads the squad into one room.
    ASSERT_TRUE(writer.Plays(R"(tap 1000 700
                                tap btnToBattle
                                wait tappable Content/scnb_Lumbrook_1
                                sleep 1
                                tap Content/scnb_Lumbrook_1
                                wait page ConsumablesPage
                                wait in-squad-room
                                wait squad-ready
                                tap btnToBattle)"));
    for (OnlineGame* game : {&writer, &reader})
        ASSERT_TRUE(game->Plays("wait players 2 2 within 60"));
    for (OnlineGame* game : {&writer, &reader})
        ASSERT_TRUE(game->Plays(R"(leave-battle
                                   wait tappable btnOkMain within 60
                                   tap btnOkMain
                                   wait page MainMenu)"));

    const struct {
        OnlineGame* game;
        const char* friendsName;
    } boards[] = {{&writer, "Soldier2"}, {&reader, "Soldier1"}};
    for (const auto& [game, friendsName] : boards)
        ASSERT_TRUE(game->Plays(fmt::format(R"(wait tappable MainMenu/ScoresBox/ScoresBoxWrapper/Toggle within 20
                                               tap MainMenu/ScoresBox/ScoresBoxWrapper/Toggle
                                               sleep 1
                                               tap MainMenu/ScoresBox/ScoresBoxWrapper/Window/Areas/Next
                                               wait text "Friends" in Areas
                                               wait text "{}" in ScoresBoxWrapper/Window/List within 10)",
                                            friendsName)))
            << friendsName;
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}

TEST_F(ChatAcrossClients, AFriendRequestFromTheMenuIsAcceptedAndTheFriendsWriteToEachOther)
{
    ASSERT_TRUE(reader.Plays(std::string(OPEN_CHAT) + "\n" + Say("add me") + R"(
                              wait text "add me" in Rooms
                              tap Strip/Tabs/Content/Friends
                              wait text "No friends yet." in Rooms within 10)"));
    // A chat request refused while the terms were still on their way waits for the next poll, 5 s on.
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + R"(
                              wait text "add me" in Rooms within 30
                              tap "Soldier2"
                              wait tappable AddRemoveFriends/lblAddToFriends
                              tap AddRemoveFriends/lblAddToFriends
                              wait text "Your friend request has been sent to Soldier2."
                              tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/addFriend"}));

    // The open chat polls every 5 s: the request shows on its friends tab and on the chat button.
    ASSERT_TRUE(reader.Plays(R"(wait text "1" in Friends/Badge within 6
                                tap btnBack
                                wait page MainMenu
                                wait text "1" in btnChat/Badge
                                wait tappable btnChat
                                tap btnChat
                                wait page Chat
                                sleep 1
                                wait tappable Strip/Tabs/Content/Friends
                                tap Strip/Tabs/Content/Friends
                                wait text "wants to be your friend" in Rooms
                                tap btnOk
                                wait text "are friends now."
                                tap "OK"
                                wait text "No messages yet. Say hello!" in Rooms within 10
                                expect text "Soldier1" in Rooms
                                expect no text "No friends yet." in Rooms
                                wait no text "1" in Friends/Badge within 3
                                expect no text "!" in Friends/Badge for 6)"));
    EXPECT_TRUE(backend.Hears({"/player/acceptFriend"}));
    // The one who asked takes the new friend into his chat with his next friends refresh, every 2 minutes.
    ASSERT_TRUE(reader.Plays(std::string(R"(tap "No messages yet. Say hello!"
                                            wait object Input)") +
                             "\n" + Say("yo") + R"(
                             wait text "yo" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/chat/setFriendMessage", "message=yo"}));

    // A new start refreshes his friends at once: "yo" stands unread on his friend's line and on the chat button, and
    // opening the conversation marks it seen, also across the next polls.
    writer.Restart();
    ASSERT_TRUE(writer.Plays(R"(tap btnPullPanel
                                wait tappable btnChat
                                wait text "!" in btnChat/Badge within 10
                                sleep 1
                                tap btnChat
                                wait page Chat
                                sleep 1
                                wait tappable Strip/Tabs/Content/Friends
                                tap Strip/Tabs/Content/Friends
                                wait text "yo" in Rooms/Content_Friends within 10
                                wait tappable "yo"
                                tap "yo"
                                wait object Rooms/Content_Friend
                                wait text "yo" in Rooms/Content_Friend within 10
                                tap btnBack
                                wait no object Input
                                tap btnBack
                                wait page MainMenu
                                wait no text "!" in btnChat/Badge within 10
                                expect no text "!" in btnChat/Badge for 6)"));
    // His own words do not mark his friend's line for him, and the friend's next one is read all at once.
    ASSERT_TRUE(reader.Plays(Say("still there?") + R"(
                             wait text "still there?" in Rooms
                             tap btnBack
                             wait no object Input
                             wait text "still there?" in Rooms within 10
                             tap btnBack
                             wait page MainMenu
                             expect no text "!" in btnChat/Badge)"));
    ASSERT_TRUE(writer.Plays(std::string(REOPEN_CHAT) + R"(
                             sleep 1
                             wait tappable Strip/Tabs/Content/Friends
                             tap Strip/Tabs/Content/Friends
                             wait text "still there?" in Rooms within 10
                             tap btnBack
                             wait page MainMenu
                             wait text "!" in btnChat/Badge
                             tap btnChat
                             wait page Chat
                             sleep 1
                             wait tappable Strip/Tabs/Content/Friends
                             tap Strip/Tabs/Content/Friends
                             wait tappable btnReadAll
                             tap btnReadAll
                             sleep 2
                             tap btnBack
                             wait page MainMenu
                             expect no text "!" in btnChat/Badge
                             tap btnChat
                             wait page Chat
                             tap Strip/Tabs/Content/Country)"));

    // The friend's row on the leaderboard's friends page opens the same conversation.
    ASSERT_TRUE(reader.Plays(R"(wait tappable MainMenu/ScoresBox/ScoresBoxWrapper/Toggle within 20
                                tap MainMenu/ScoresBox/ScoresBoxWrapper/Toggle
                                sleep 1
                                tap MainMenu/ScoresBox/ScoresBoxWrapper/Window/Areas/Next
                                wait text "Friends" in Areas
                                wait text "Soldier1" in ScoresBoxWrapper/Window/List within 10
                                tap "Soldier1"
                                wait tappable "Send a message"
                                tap "Send a message"
                                wait page Chat
                                wait text "yo" in Rooms)"));

    // Once the friendship has ended, the request that began it is gone: asking again sends a new one.
    ASSERT_TRUE(writer.Plays(Say("here") + R"(
                              wait text "here" in Rooms)"));
    ASSERT_TRUE(reader.Plays(R"(tap btnBack
                                wait no object Input
                                tap Strip/Tabs/Content/Country
                                wait text "here" in Rooms within 10
                                tap "Soldier1"
                                wait tappable "Remove from friends"
                                tap "Remove from friends"
                                wait no object AuthorMenu/Wrapper
                                tap "Soldier1"
                                wait tappable "Add to friends"
                                tap "Add to friends"
                                wait text "Your friend request has been sent to Soldier1.")"));
    EXPECT_TRUE(backend.Hears({"/player/removeFriend"}));
    EXPECT_TRUE(backend.Hears({"/player/addFriend", "playerId=1 "}));
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}

TEST_F(ChatAcrossClients, AModeratorsBanKeepsThePlayersWordsOutOfTheRoomAndTellsHimForHowLong)
{
    ASSERT_TRUE(reader.Plays(std::string(OPEN_CHAT) + "\n" + Say("noise") + R"(
                              wait text "noise" in Rooms)"));
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + R"(
                              wait text "noise" in Rooms within 10
                              tap "Soldier2"
                              wait tappable ChatBan/lblChatBan
                              expect text "Ban for 1 h" in ChatBan
                              tap ChatBan/lblChatBan
                              wait text "Ban Soldier2 from the chat?"
                              tap MessageBox/Wrapper/Window/Question/btnYes
                              wait text "Soldier2 is banned from the chat for 1 h")"));
    EXPECT_TRUE(backend.Hears({"/player/chatBan"}));

    // Every common answer during the ban tells him again, the poll's too, so the box may stand twice.
    ASSERT_TRUE(reader.Plays(Say("let me speak") + R"(
                              wait text "You are banned from the chat for "
                              expect no text "let me speak" in Rooms)"));
    ASSERT_TRUE(writer.Plays(R"(tap "OK"
                                sleep 6
                                expect no text "let me speak" in Rooms)"));
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}

namespace {

/// Two players of one backend above the clans' level, the first of them a moderator of the chat.
struct ClanAcrossClients : testing::Test {
    // Level 9: high enough to complain.
    OnlineBackend backend{R"({"options": {"BotSettings": {"isBotsEnabled": false}, "AdsServices": {"ApplovinMax": null},
                                         "HangarController": {"hideScoresTillLevel": 0}},
                             "server": {"newProfile": {"Experience": 12000, "IsSocialActivated": true},
                                        "moderators": [1], "notifications": []}})"};
    OnlineGame member{backend};
    OnlineGame applicant{backend};
};

} // namespace

TEST_F(ClanAcrossClients, AMemberApprovesAnApplicantAndTheModeratorBansHimFromTheCommonRoom)
{
    // Above the clans' level and without a clan, the clan's tab comes first and invites him to look for one.
    ASSERT_TRUE(applicant.Plays(std::string(OPEN_CHAT) + R"(
                                 tap "My clan"
                                 wait text "Join a clan to talk with its members" in Rooms
                                 tap btnClans
                                 wait log "/public/profile/searchClans"
                                 tap btnBack
                                 wait page MainMenu
                                 tap btnSettings
                                 clear log
                                 tap btnAccountManagement
                                 wait log "/public/profile/"
                                 tap Settings/Wrapper/Header/Back
                                 wait page MainMenu)"));

    // A seeded clan has nobody to approve, so it takes its first applicant from its row on the leaderboard at once.
    ASSERT_TRUE(member.Plays(std::string(JOIN_FROM_THE_BOARD) + R"(
                                wait text "You have joined Iron Ravens."
                                tap "OK")"));
    ASSERT_TRUE(member.Plays(std::string(OPEN_CHAT) + R"(
                                wait text "My clan: Iron Ravens" within 10
                                tap btnBack
                                wait page MainMenu)"));

    // His clan's row on the leaderboard, which the hangar loads as it starts, takes the application.
    applicant.Restart();
    ASSERT_TRUE(applicant.Plays(std::string(JOIN_FROM_THE_BOARD) + R"(
                                   wait text "Your request to join Iron Ravens has been sent."
                                   tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/addClanRequest", "clanId=1"}));

    // The member's clan tab counts the request, and his OK takes the applicant in.
    ASSERT_TRUE(member.Plays(std::string(REOPEN_CHAT) + R"(
                                wait text "1" in Clan/Badge within 10
                                tap "My clan: Iron Ravens"
                                wait text "wants to join your clan" in Rooms
                                tap btnOk
                                wait text "Soldier2 has joined your clan."
                                tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/approveClanRequest", "requestId=1"}));

    // His next save brings the applicant his whole profile, and with it the clan's tab and room.
    ASSERT_TRUE(member.Plays(Say("welcome") + "\nwait text \"welcome\" in Rooms"));
    ASSERT_TRUE(applicant.Plays(std::string("save-profile\n") + OPEN_CHAT + R"(
                                   wait text "My clan: Iron Ravens" within 10
                                   tap "My clan: Iron Ravens"
                                   wait text "welcome" in Rooms within 10)"));

    // The moderator bans him from the common rooms; a player who is not one has no ban in his menu.
    ASSERT_TRUE(member.Plays(std::string("tap \"Country\"\n") + Say("order") + "\nwait text \"order\" in Rooms"));
    ASSERT_TRUE(applicant.Plays(std::string("tap \"Country\"\n") + Say("hello all") + R"(
                                 wait text "order" in Rooms within 10
                                 tap "Soldier1"
                                 wait tappable ChatComplaint/Label
                                 expect no object ChatBan/lblChatBan
                                 tap ChatComplaint/Label
                                 wait text "Report Soldier1 to the moderators?"
                                 tap btnYes
                                 wait text "Your report on Soldier1 has been sent."
                                 tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/chatComplaint", "playerId=1"}));
    ASSERT_TRUE(member.Plays(R"(wait text "hello all" in Rooms within 10
                                tap "Soldier2"
                                wait tappable PlayerInfo/Label
                                tap PlayerInfo/Label
                                wait page PlayerInfo
                                wait text "Soldier2" in Nick
                                expect text "Level 9" in Level
                                expect text "Online" in Rows
                                expect text "No data" in Rows/Country/Value
                                expect text "[Iron Ravens]" in btnClan
                                tap PlayerInfo/Wrapper/Window/Close
                                wait page Chat
                                tap "Soldier2"
                                wait tappable ChatBan/lblChatBan
                                expect text "Ban for 1 h" in ChatBan
                                tap ChatBan/lblChatBan
                                wait text "Ban Soldier2 from the chat?"
                                tap btnYes
                                wait text "Soldier2 is banned from the chat for 1 h"
                                tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/chatBan", "playerId=2"}));
    ASSERT_TRUE(applicant.Plays(Say("let me speak") + R"(
                                 wait text "You are banned from the chat for"
                                 tap "OK"
                                 expect no text "let me speak" in Rooms)"));

    // A blacklisted author no longer reaches him, also in the clan's room where the ban does not hold.
    ASSERT_TRUE(member.Plays(R"(tap "Soldier2"
                                wait tappable Blacklist/Label
                                tap Blacklist/Label
                                wait text "Blacklist Soldier2?"
                                tap btnYes
                                wait text "Soldier2 is on your blacklist."
                                tap "OK"
                                wait page MainMenu)"));
    EXPECT_TRUE(backend.Hears({"/chat/blacklist/add", "playerId=2"}));
    ASSERT_TRUE(
        applicant.Plays(std::string("tap \"My clan: Iron Ravens\"\n") + Say("psst") + "\nwait text \"psst\" in Rooms"));
    ASSERT_TRUE(member.Plays(std::string(REOPEN_CHAT) + "\ntap \"My clan: Iron Ravens\"\n" + Say("after") + R"(
                             wait text "after" in Rooms
                             expect no text "psst" in Rooms)"));
    EXPECT_EQ(member.Program().Finish(), 0) << member.Program().Output();
    EXPECT_EQ(applicant.Program().Finish(), 0) << applicant.Program().Output();
}

TEST(ProfileAcrossClients, ALateAnswerForAnEarlierPlayerLeavesTheProfileThatWasAskedForLast)
{
    OnlineBackend backend(R"({"options": {"HangarController": {"hideScoresTillLevel": 0},
                                          "AdsServices": {"ApplovinMax": null}},
                              "server": {"notifications": []}})",
                          {"server.faults=POST /player/info once late 4"});
    OnlineGame other(backend);
    OnlineGame viewer(backend);
    ASSERT_TRUE(viewer.Plays(R"(wait tappable MainMenu/ScoresBox/ScoresBoxWrapper/Toggle within 20
                                tap MainMenu/ScoresBox/ScoresBoxWrapper/Toggle
                                sleep 1
                                tap MainMenu/ScoresBox/ScoresBoxWrapper/Window/Areas/Previous
                                wait text "2. Soldier2" within 10
                                sleep 1
                                tap "1. Soldier1"
                                wait tappable PlayerInfo/Label
                                tap PlayerInfo/Label
                                tap "2. Soldier2"
                                wait tappable PlayerInfo/Label
                                tap PlayerInfo/Label
                                wait page PlayerInfo
                                wait text "Soldier2" in Nick
                                expect text "Soldier2" in Nick for 6)"));
    EXPECT_TRUE(backend.Hears({"/player/info", "playerId=1"}));
    EXPECT_EQ(viewer.Program().Finish(), 0) << viewer.Program().Output();
}

TEST(SquadInvitationInTheChat, LeavesTheChatsTabsAndNewestLineInSight)
{
    const struct {
        const char* language;
        std::vector<std::string> screen;
    } cases[] = {
        {"ja", {"--device", "phone", "--window", "900x405"}},
        {"de", {"--device", "desktop", "--window", "960x720"}},
    };
    for (const auto& [language, screen] : cases) {
        OnlineBackend backend(R"({"options": {"Platoons": {"playerLvl": 1}, "BotSettings": {"isBotsEnabled": false},
                                              "AdsServices": {"ApplovinMax": null}},
                                 "server": {"newProfile": {"Experience": 5000, "LastLevelUpAward": 7,
                                                           "IsSocialActivated": true},
                                            "notifications": []}})");
        OnlineGame captain(backend);
        OnlineGame invited(backend, language, screen);
        ASSERT_TRUE(invited.Plays(R"(tap btnPullPanel
                                     wait tappable btnChat
                                     sleep 1
                                     tap btnChat
                                     wait page Chat
                                     wait tappable Strip/Tabs/Content/Friends)"))
            << language;
        // His own line is the newest of the country's room, at its top.
        ASSERT_TRUE(invited.Plays(Say("hello") + "\nwait text \"hello\" in Rooms")) << language;
        // An invitation from the second in which his game started would count as stale.
        ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                     wait text "Squad of Soldier1"
                                     wait object PlayerRow(Clone)/Ready
                                     sleep 2
                                     invite 2
                                     wait text "Soldier2 has been invited."
                                     tap "OK")"));
        EXPECT_TRUE(invited.Plays(R"(save-profile
                                     wait tappable Invitation/btnNo
                                     expect below Invitation Strip/Tabs/Content/Friends
                                     expect tappable Strip/Tabs/Content/Friends
                                     expect clear-of Invitation Message(Clone)/Own
                                     expect clear-of Invitation Controls/Input
                                     texts fit
                                     tap Invitation/btnNo
                                     wait no object Invitation)"))
            << language;
        EXPECT_EQ(invited.Program().Finish(), 0) << language << invited.Program().Output();
        EXPECT_EQ(captain.Program().Finish(), 0) << captain.Program().Output();
    }
}
