#include "support/OnlineGame.h"

namespace {

struct Squad : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                     wait text "Squad of Soldier1"
                                     wait object PlayerRow(Clone)/Ready)"));
        ASSERT_NO_FATAL_FAILURE(InviteMember());
    }

    void InviteMember()
    {
        // An invitation from the second in which his game started would count as stale.
        ASSERT_TRUE(captain.Plays(R"(sleep 2
                                     invite 2
                                     wait text "Soldier2 has been invited."
                                     tap "OK")"));
        ASSERT_TRUE(member.Plays(R"(save-profile
                                    wait text "Soldier1 invites you"
                                    tap Invitation/btnYes
                                    wait tappable btnReady
                                    expect text "Soldier1" in Members)"));
        ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                     wait text "Soldier2" in Members
                                     expect object PlayerRow(Clone)/NotReady)"));
    }

    OnlineBackend backend{R"({"options": {"Platoons": {"playerLvl": 1}}})"};
    OnlineGame captain{backend};
    OnlineGame member{backend};
};

TEST_F(Squad, ObeysOnlyItsCaptain)
{
    ASSERT_TRUE(member.Plays(R"(tap btnReady
                                usurp-squad
                                expect tappable btnNotReady for 1)"));
    ASSERT_TRUE(captain.Plays(R"(wait no object PlayerRow(Clone)/NotReady
                                 tap "Soldier2"
                                 tap KickButton/Label
                                 wait no text "Soldier2" in Members
                                 tap 1000 700)"));
    ASSERT_TRUE(member.Plays(R"(wait text "removed you from the squad"
                                tap "OK")"));

    ASSERT_NO_FATAL_FAILURE(InviteMember());
    ASSERT_TRUE(captain.Plays("tap btnDissolve"));
    ASSERT_TRUE(member.Plays(R"(wait text "The squad has been dissolved.")"));
    EXPECT_EQ(captain.Program().Finish(), 0) << captain.Program().Output();
    EXPECT_EQ(member.Program().Finish(), 0) << member.Program().Output();
}

} // namespace
