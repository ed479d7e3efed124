/*
 * Plays the platoon requests of three players against a test backend: one who owns a platoon from
 * the start, one who joins it and one outsider. An answer carries a status and the changes for its
 * sender, so what the others did is read from the answer to an unrelated request.
 */
#include "support/TestBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Platoons : testing::Test {
    using Player = TestBackend::Player;

    Value Ask(const Player& player, const std::string& action, WebForm form = {})
    {
        return backend.Post(player, "/platoons/" + action, std::move(form));
    }
    bool Can(const Player& player, const std::string& action, WebForm form = {})
    {
        return Ask(player, action, std::move(form))["status"] == 1;
    }
    /// The changes in the answer to a request that has nothing to do with platoons.
    Value NewsFor(const Player& player)
    {
        return backend.Post(player, "/shop/installTank", {{"tankId", 1}})["profileChanges"];
    }

    // The limit of 2 includes the owner, so one guest fills the platoon.
    TestBackend backend{R"({"options": {"Platoons": {"maxPlayers": 2}}})"};
    // Members are initialised in order of declaration: the backend first, then the players, then
    // the owner's platoon, which needs both.
    Player owner = backend.NewPlayer(), guest = backend.NewPlayer(), stranger = backend.NewPlayer();
    int platoon = Ask(owner, "add/platoon")["profileChanges"]["Platoons"][0]["id"].AsInt();
};

TEST_F(Platoons, EachChangeReachesTheOthersOnce)
{
    ASSERT_TRUE(Can(owner, "player/add", {{"playerId", guest.id}}));
    const Value invite = NewsFor(guest)["PlayerPlatoonData"]["platoonsInfo"][0];
    EXPECT_EQ(invite["platoonId"], platoon);
    EXPECT_EQ(invite["playerId"], owner.id);
    EXPECT_FALSE(NewsFor(guest).Has("Platoons"));

    ASSERT_TRUE(Can(guest, "player/accept/invite", {{"platoonId", platoon}}));
    const Value players = NewsFor(owner)["Platoons"][0]["data"]["players"];
    ASSERT_EQ(players.Count(), 1);
    EXPECT_EQ(players[0]["id"], guest.id);

    // As after a game that was killed: a new platoon ends the old one.
    EXPECT_NE(Ask(owner, "add/platoon")["profileChanges"]["Platoons"][0]["id"], platoon);
    // An empty list, not a missing key, tells the guest that his platoon is gone; leaving it
    // afterwards still succeeds.
    EXPECT_EQ(NewsFor(guest)["Platoons"], Value::NewList());
    EXPECT_TRUE(Can(guest, "player/leave", {{"platoonId", platoon}}));
}

TEST_F(Platoons, OnlyTheOwnerCommandsAndOnlyTheInvitedJoin)
{
    EXPECT_FALSE(Can(guest, "player/accept/invite", {{"platoonId", platoon}}));
    for (const Player& invited : {guest, stranger})
        ASSERT_TRUE(Can(owner, "player/add", {{"playerId", invited.id}}));
    ASSERT_TRUE(Can(guest, "player/accept/invite", {{"platoonId", platoon}}));
    EXPECT_FALSE(Can(stranger, "player/accept/invite", {{"platoonId", platoon}})) << "It is full";

    EXPECT_FALSE(Can(guest, "player/kick", {{"playerId", owner.id}}));
    EXPECT_FALSE(Can(guest, "player/add", {{"playerId", stranger.id}}));
    EXPECT_FALSE(Can(guest, "remove"));
    EXPECT_FALSE(Can(stranger, "remove")) << "he has no platoon";
    EXPECT_FALSE(Can(stranger, "player/kick", {{"playerId", guest.id}}));
    Ask(stranger, "add/platoon");
    // Owning a platoon does not let the stranger kick someone from another one. The count below
    // shows that the guest is still a member after the refused requests.
    EXPECT_FALSE(Can(stranger, "player/kick", {{"playerId", guest.id}}));
    EXPECT_EQ(NewsFor(owner)["Platoons"][0]["data"]["players"].Count(), 1);

    // The second kick finds the guest already gone and still succeeds.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_TRUE(Can(owner, "player/kick", {{"playerId", guest.id}}));
    ASSERT_TRUE(Can(stranger, "player/reject/invite", {{"platoonIds", fmt::format("[{}]", platoon)}}));
    // The kick has freed a place, so this refusal comes from the rejected invitation and not from
    // a full platoon.
    EXPECT_FALSE(Can(stranger, "player/accept/invite", {{"platoonId", platoon}}));
}

} // namespace
