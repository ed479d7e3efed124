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
                                         "AdsServices": {"ApplovinMax": null}},
                             "server": {"newProfile": {"Experience": 5000, "LastLevelUpAward": 7, "IsSocialActivated": true},
                                        "notifications": []}})"};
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
                              wait text "add me" in Rooms
                              tap btnBack
                              wait page MainMenu)"));
    ASSERT_TRUE(writer.Plays(std::string(OPEN_CHAT) + R"(
                              wait text "add me" in Rooms within 10
                              tap "Soldier2"
                              wait tappable AddRemoveFriends/lblAddToFriends
                              tap AddRemoveFriends/lblAddToFriends
                              wait text "Soldier2 has been sent your friend request."
                              tap "OK")"));
    EXPECT_TRUE(backend.Hears({"/player/addFriend"}));

    // The request reaches the other player within one refresh of the chat's counts.
    ASSERT_TRUE(reader.Plays(R"(tap btnPullPanel
                                wait text "1" in btnChat/Badge within 5
                                wait tappable btnChat
                                sleep 1
                                tap btnChat
                                wait page Chat
                                wait text "1" in Friends/Badge within 5
                                tap Friends
                                wait text "wants to be your friend" in Rooms
                                tap btnOk
                                wait text "No messages yet. Say hello!" in Rooms within 10
                                expect text "Soldier1" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/player/acceptFriend"}));
    ASSERT_TRUE(writer.Plays(R"(tap Friends
                                wait text "No messages yet. Say hello!" in Rooms within 10
                                expect text "Soldier2" in Rooms)"));

    ASSERT_TRUE(reader.Plays(std::string(R"(tap "Soldier1"
                                            wait object Input)") +
                             "\n" + Say("yo") + R"(
                             wait text "yo" in Rooms)"));
    EXPECT_TRUE(backend.Hears({"/chat/setFriendMessage", "message=yo"}));
    ASSERT_TRUE(writer.Plays(R"(wait text "yo" in Rooms within 10)"));
    EXPECT_EQ(writer.Program().Finish(), 0) << writer.Program().Output();
    EXPECT_EQ(reader.Program().Finish(), 0) << reader.Program().Output();
}
