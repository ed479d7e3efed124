#include "support/OnlineGame.h"

namespace {

// The drawer must have come to rest: a tap during its slide only plays the click.
constexpr const char* OPEN_CHAT = R"(tap btnPullPanel
                                     wait tappable btnChat
                                     sleep 1
                                     tap btnChat
                                     wait page Chat
                                     wait text "Country: Lumbrook")";

/// Two players of one backend, both above the chat's level.
struct ChatAcrossClients : testing::Test {
    static std::string Say(std::string_view text)
    {
        return "tap Input\ntype \"" + std::string(text) + "\"\ntap btnSend";
    }

    OnlineBackend backend{R"({"options": {"Platoons": {"playerLvl": 1}, "BotSettings": {"isBotsEnabled": false},
                                         "AdsServices": {"ApplovinMax": null},
                                         "HangarController": {"hideScoresTillLevel": 0}},
                             "server": {"newProfile": {"Experience": 5000, "LastLevelUpAward": 7, "IsSocialActivated": true},
                                        "notifications": [], "moderators": [1]}})"};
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

TEST_F(ChatAcrossClients, TheCaptainInvitesAnAuthorIntoTheSquadFromHisMenu)
{
    ASSERT_TRUE(reader.Plays(std::string(OPEN_CHAT) + "\n" + Say("take me") + R"(
                              wait text "take me" in Rooms)"));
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
    ASSERT_TRUE(reader.Plays(R"(save-profile
                                wait text "Soldier1 invites you"
                                tap Invitation/btnYes)"));
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}

TEST_F(ChatAcrossClients, AFriendRequestFromTheMenuIsAcceptedAndTheFriendsWriteToEachOther)
{
    ASSERT_TRUE(reader.Plays(std::string(OPEN_CHAT) + "\n" + Say("add me") + R"(
                              wait text "add me" in Rooms)"));
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + R"(
                              wait text "add me" in Rooms within 10
                              tap "Soldier2"
                              wait tappable AddRemoveFriends/lblAddToFriends
                              tap AddRemoveFriends/lblAddToFriends
                              wait text "Soldier2 has been sent your friend request."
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
                                tap Friends
                                wait text "wants to be your friend" in Rooms
                                tap btnOk
                                wait text "are friends now."
                                tap "OK"
                                wait text "No messages yet. Say hello!" in Rooms within 10
                                expect text "Soldier1" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/player/acceptFriend"}));
    // The one who asked takes the new friend into his chat with his next friends refresh, every 2 minutes.
    ASSERT_TRUE(reader.Plays(std::string(R"(tap "No messages yet. Say hello!"
                                            wait object Input)") +
                             "\n" + Say("yo") + R"(
                             wait text "yo" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/chat/setFriendMessage", "message=yo"}));

    // The friend's row on the leaderboard's friends page opens the same conversation.
    ASSERT_TRUE(reader.Plays(R"(tap btnBack
                                wait no object Input
                                tap btnBack
                                wait page MainMenu
                                wait tappable MainMenu/ScoresBox/ScoresBoxWrapper/Toggle within 20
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
                                wait text "Soldier1 has been sent your friend request.")"));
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
