/*
 * Plays a squad's life, from the invitation to the battle and back, with two or three game
 * programs on one shared backend, each steered by short scripts of taps, waits and expectations.
 * The set-up leaves a test with Soldier1 as captain and Soldier2 as a member who is not ready yet.
 * From there, ChooseMap and GoToBattle take the captain to the battle, once the member has tapped
 * btnReady. Each script has to succeed before the next begins, so the order of the calls on the
 * games is the order in which events reach the squad. Several tests kill one program to see how
 * the other gets on without it.
 */
#include "support/OnlineGame.h"

#include <fmt/format.h>

namespace {

struct Squad : testing::Test {
    void SetUp() override
    {
        // Opening the squad page gives the captain a squad of his own, in which his row is Ready
        // from the start. A NotReady row seen later is therefore the member's.
        ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                     wait text "Squad of Soldier1"
                                     wait object PlayerRow(Clone)/Ready)"));
        // A failed ASSERT only returns from the helper that holds it. Without this wrapper, the
        // test would go on after an invitation that went wrong.
        ASSERT_NO_FATAL_FAILURE(InviteMember());
    }

    // Needs a member who is in no squad. It is also called in mid-test, to bring back a member who
    // was kicked out.
    void InviteMember()
    {
        // An invitation from the second in which his game started would count as stale.
        ASSERT_TRUE(captain.Plays(R"(sleep 2
                                     invite 2
                                     wait text "Soldier2 has been invited."
                                     tap "OK")"));
        // He must find btnReady, not btnNotReady: whoever joins is not ready until he says so, and
        // the tests rely on it.
        ASSERT_TRUE(member.Plays(R"(save-profile
                                    wait text "Soldier1 invites you"
                                    tap Invitation/btnYes
                                    wait tappable btnReady
                                    expect text "Soldier1" in Members)"));
        // The member's own screen does not prove that the captain's game knows of him, so the
        // captain's list is checked too.
        ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                     wait text "Soldier2" in Members
                                     expect object PlayerRow(Clone)/NotReady)"));
    }

    // Takes the captain from the hangar to ConsumablesPage. The same btnToBattle opens the choice
    // of maps here and starts the battle there, so GoToBattle has to come after this.
    void ChooseMap()
    {
        ASSERT_TRUE(captain.Plays(R"(tap 1000 700
                                     tap btnToBattle
                                     wait tappable Content/scnb_Lumbrook_1
                                     sleep 1
                                     tap Content/scnb_Lumbrook_1
                                     wait page ConsumablesPage
                                     wait in-squad-room)"));
    }

    // Needs a member who has tapped btnReady, since otherwise squad-ready does not come. With the
    // squad alone in the battle both games must reach 2 2; beside a stranger, the squad reads 3 2
    // and the stranger 3 0.
    void GoToBattle()
    {
        ASSERT_TRUE(captain.Plays(R"(wait squad-ready
                                     tap btnToBattle)"));
        // The games are asked one after the other, so the member's 60 seconds begin when the
        // captain has already arrived.
        for (OnlineGame* game : {&captain, &member})
            ASSERT_TRUE(game->Plays("wait players 2 2 within 60"));
    }

    // With bots disabled, the exact numbers that the scripts wait for come from the programs of
    // the test alone.
    OnlineBackend backend{R"({"options": {"Platoons": {"playerLvl": 1}, "BotSettings": {"isBotsEnabled": false},
                                         "AdsServices": {"ApplovinMax": null}},
                             "server": {"newProfile": {"IsSocialActivated": true}}})"};
    // Both games are built on the backend, so it is declared before them and destroyed after them.
    // The scripts know this one as Soldier1 and the next as Soldier2.
    OnlineGame captain{backend};
    OnlineGame member{backend};
};

TEST_F(Squad, ObeysOnlyItsCaptain)
{
    // After his attempt to take over the squad, the member must still be an ordinary ready member
    // for a whole second.
    ASSERT_TRUE(member.Plays(R"(tap btnReady
                                usurp-squad
                                expect tappable btnNotReady for 1)"));
    // The captain first has to see the member's readiness; that he can then kick him shows that
    // the squad is still his.
    ASSERT_TRUE(captain.Plays(R"(wait no object PlayerRow(Clone)/NotReady
                                 tap "Soldier2"
                                 tap KickButton/Label
                                 wait no text "Soldier2" in Members
                                 tap 1000 700)"));
    ASSERT_TRUE(member.Plays(R"(wait text "removed you from the squad"
                                tap "OK")"));

    // The kicked member was ready, yet this expects btnReady and a NotReady row again, so
    // readiness must not survive the kick.
    ASSERT_NO_FATAL_FAILURE(InviteMember());
    ASSERT_TRUE(captain.Plays("tap btnDissolve"));
    ASSERT_TRUE(member.Plays(R"(wait text "The squad has been dissolved.")"));
    // A game that passed its script can still end badly. The exit code catches that, and the
    // program's output is printed with the failure.
    EXPECT_EQ(captain.Program().Finish(), 0) << captain.Program().Output();
    EXPECT_EQ(member.Program().Finish(), 0) << member.Program().Output();
}

TEST_F(Squad, MemberWhoHasLeftDeclinesAndThenIgnoresInvitations)
{
    ASSERT_TRUE(member.Plays("tap btnLeave"));
    ASSERT_TRUE(captain.Plays(R"(wait no text "Soldier2" in Members)"));

    // The order of the rounds matters. After btnNo the next invitation still appears, but after
    // btnIgnore the third one must not, so with btnIgnore first there would be no btnNo left to
    // tap.
    for (const char* reaction : {"wait tappable btnNo\ntap btnNo", "wait tappable btnIgnore\ntap btnIgnore",
                                 "expect no object Invitation for 2"}) {
        // The captain gets the same answer in each round, even when the member never sees the
        // invitation.
        ASSERT_TRUE(captain.Plays(R"(invite 2
                                     wait text "Soldier2 has been invited."
                                     tap "OK")"));
        ASSERT_TRUE(member.Plays(std::string("save-profile\n") + reaction + "\nsleep 0.5")) << reaction;
    }
    EXPECT_TRUE(member.Plays("expect object btnSquad/NotInSquad"));
}

TEST_F(Squad, AnInvitationToADissolvedSquadJoinsNothing)
{
    ASSERT_TRUE(member.Plays("tap btnLeave"));
    ASSERT_TRUE(captain.Plays(R"(wait no text "Soldier2" in Members
                                 invite 2
                                 wait text "Soldier2 has been invited."
                                 tap "OK")"));
    // The invitation is left open on the member's screen, so that he can answer it after the squad
    // is gone.
    ASSERT_TRUE(member.Plays(R"(save-profile
                                wait tappable Invitation/btnYes)"));
    ASSERT_TRUE(captain.Plays(R"(tap btnSquad
                                 wait tappable btnDissolve
                                 tap btnDissolve)"));
    // The backend must have heard of the removal before the member answers. Otherwise he might
    // accept while the squad still exists, and the test would check an ordinary joining.
    EXPECT_TRUE(backend.Hears({"/platoons/remove"}));

    ASSERT_TRUE(member.Plays(R"(tap Invitation/btnYes
                                wait text "The squad has been dissolved."
                                tap "OK"
                                expect object btnSquad/NotInSquad for 1)"));
    // Although he tapped btnYes, his game has to turn the invitation down at the backend.
    EXPECT_TRUE(backend.Hears({"/platoons/player/reject/invite"}));
}

TEST_F(Squad, AMemberKilledInTheHangarLosesHisRowAfterHalfAMinuteAndLeadsASquadOnHisReturn)
{
    // A killed program has no chance to leave the squad, so it is up to the captain's game to
    // notice the loss.
    member.Program().Kill();
    // The two steps bracket the half minute: a row that goes before 25 seconds fails the first,
    // and one that stays more than 60 seconds longer fails the second.
    ASSERT_TRUE(captain.Plays(R"(expect text "Soldier2" in Members for 25
                                 wait no text "Soldier2" in Members within 60)"));
    // With the member's program dead, this request can come only from the captain's game.
    EXPECT_TRUE(backend.Hears({"/platoons/player/kick"}));
    EXPECT_TRUE(captain.Plays("expect object PlayerRow(Clone)/Ready"));

    // He comes back as the same Soldier2, and must lead a new squad instead of finding himself in
    // the old one.
    member.Restart();
    EXPECT_TRUE(member.Plays(R"(tap btnSquad
                                wait text "Squad of Soldier2"
                                wait object PlayerRow(Clone)/Ready)"));
}

TEST_F(Squad, AMemberWhoseCaptainIsKilledInTheHangarLeavesAfterHalfAMinuteAndBothLeadSquadsAfresh)
{
    captain.Program().Kill();
    // The same bracket as for a lost member: silence for 25 seconds, then the news within another
    // 60.
    ASSERT_TRUE(member.Plays(R"(expect no text "The squad has been dissolved." for 25
                                wait text "The squad has been dissolved." within 60
                                tap "OK"
                                expect object btnSquad/NotInSquad)"));

    captain.Restart();
    // Each must be named as captain of his own squad, so neither may slip back into the one they
    // shared.
    for (const auto& [game, name] : {std::pair{&captain, "Soldier1"}, std::pair{&member, "Soldier2"}})
        EXPECT_TRUE(game->Plays(fmt::format(R"(tap btnSquad
                                               wait text "Squad of {}"
                                               wait object PlayerRow(Clone)/Ready)",
                                            name)));
}

TEST_F(Squad, StaysInTheHangarUntilAllAreReadyAndHaveFuel)
{
    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    // The member has not tapped btnReady yet, and the refusal must leave the captain where he can
    // try again.
    ASSERT_TRUE(captain.Plays(R"(tap btnToBattle
                                 wait text "Not everybody in the squad is ready."
                                 tap "OK")"));
    // The fuel goes before the readiness, so that once the captain sees squad-ready, fuel is all
    // that stands in the way.
    ASSERT_TRUE(member.Plays(R"(keep-fuel 0
                                sleep 1.5
                                tap btnReady)"));
    ASSERT_TRUE(captain.Plays(R"(wait squad-ready
                                 wait tappable btnToBattle
                                 tap btnToBattle
                                 wait text "Soldier2 does not have enough fuel.")"));
    // The refusal is shown to the member as well. He then goes to ConsumablesPage himself, where
    // his own attempt to start must fail although he is ready.
    ASSERT_TRUE(member.Plays(R"(wait text "Soldier2 does not have enough fuel."
                                tap "OK"
                                wait tappable btnToBattle
                                tap btnToBattle
                                wait page ConsumablesPage
                                wait tappable btnToBattle
                                tap btnToBattle
                                wait text "Only the squad's captain can start a battle.")"));
    // After three refused starts the captain must still be in the hangar's pages, not on his way
    // to a battle.
    EXPECT_TRUE(captain.Plays("expect page ConsumablesPage"));
}

TEST_F(Squad, FightsInOneTeamComesBackTogetherAndFightsAgain)
{
    ASSERT_TRUE(member.Plays("tap btnReady"));
    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    ASSERT_NO_FATAL_FAILURE(GoToBattle());

    // The captain plays his whole script before the member leaves the battle, so he has to find
    // Soldier2 in the list while that one is still fighting.
    for (OnlineGame* game : {&captain, &member})
        ASSERT_TRUE(game->Plays(R"(leave-battle
                                   wait tappable btnOkMain within 60
                                   tap btnOkMain
                                   wait tappable btnSquad
                                   wait in-squad-room
                                   tap btnSquad
                                   wait text "Soldier2" in Members
                                   expect text "Soldier1" in Members)"));
    // A battle uses up the member's readiness: he comes back NotReady and has to tap btnReady
    // before the squad can fight again.
    ASSERT_TRUE(captain.Plays("wait object PlayerRow(Clone)/NotReady"));
    ASSERT_TRUE(member.Plays("tap btnReady"));
    ASSERT_TRUE(captain.Plays("wait no object PlayerRow(Clone)/NotReady"));

    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    ASSERT_NO_FATAL_FAILURE(GoToBattle());
    EXPECT_EQ(captain.Program().Finish(), 0) << captain.Program().Output();
    EXPECT_EQ(member.Program().Finish(), 0) << member.Program().Output();
}

TEST_F(Squad, MembersComeBackWhenTheCaptainIsKilledOnTheWay)
{
    ASSERT_TRUE(member.Plays("tap btnReady"));
    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    ASSERT_TRUE(captain.Plays(R"(wait squad-ready
                                 tap btnToBattle)"));
    // The captain is killed only when the member is already loading. Any sooner, this would be the
    // loss of a captain in the hangar, which has a test of its own.
    ASSERT_TRUE(member.Plays("wait scene LoadingScene within 30"));
    captain.Program().Kill();

    // He looks for the captain's room for a minute of the battle scene.
    ASSERT_TRUE(member.Plays(R"(wait scene scnb_Lumbrook_1 within 60
                                wait text "The captain never reached the battle." within 90
                                tap "OK"
                                wait tappable btnToBattle within 60)"));
    EXPECT_EQ(member.Program().Finish(), 0) << member.Program().Output();
}

TEST_F(Squad, TheCaptainGoesOnWithoutAMemberWhoNeverComes)
{
    ASSERT_TRUE(member.Plays("tap btnReady"));
    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    ASSERT_TRUE(captain.Plays(R"(wait squad-ready
                                 tap btnToBattle)"));
    // The member dies right after the captain's tap, so the captain waits for somebody who was
    // ready but will not come. The script below brackets the minute of his two calls: no Vehicle_1
    // for 50 seconds, then one within 30 more. The logged texts mean "Searching for rooms" and
    // "Players are ready, entering the battle".
    member.Program().Kill();

    // Each of his two calls for the squad waits half a minute, and then he fights alone.
    ASSERT_TRUE(captain.Plays(R"(wait log "Поиск комнат" within 60
                                 expect no object Vehicle_1 for 50
                                 wait object Vehicle_1 within 30
                                 expect log "Игроки готовы, вход в бой")"));
    EXPECT_EQ(captain.Program().Finish(), 0) << captain.Program().Output();
}

/// A squad on its way to a battle in which a third player already fights.
struct SquadAndStranger : Squad {
    // The backend belongs to the base class, so it is there before this game starts and until
    // after it has ended.
    OnlineGame stranger{backend};
};

TEST_F(SquadAndStranger, AMemberWhoseBattleLoadsLateSeesEveryUnitInOneTeamWithHisCaptain)
{
    // The stranger has to be in his battle before the squad sets out, so that the squad finds a
    // room with a soldier in it. His 1 0 is one player and nobody of a squad.
    ASSERT_TRUE(stranger.Plays(R"(open-page MapSelection
                                  wait tappable btnTeam
                                  tap btnTeam
                                  wait tappable Content/scnb_Lumbrook_1
                                  sleep 1
                                  tap Content/scnb_Lumbrook_1
                                  wait page ConsumablesPage
                                  wait tappable btnToBattle
                                  tap btnToBattle
                                  wait players 1 0 within 60)"));

    // The captain keeps the places for him until he comes, while the stranger's battle goes on. Were the member to
    // join the room from the loading scene, the stranger's soldier would be created there and go with it.
    ASSERT_TRUE(member.Plays(R"(tap btnReady
                                slow-scene-load 10)"));
    ASSERT_NO_FATAL_FAILURE(ChooseMap());
    ASSERT_TRUE(captain.Plays(R"(wait squad-ready
                                 tap btnToBattle)"));
    // The log line proves that the delay took place. Without it, a scene that loaded in time would
    // pass the test unnoticed.
    ASSERT_TRUE(member.Plays(R"(wait log "The next scene loads late" within 60
                                wait players 3 2 within 60)"));
    EXPECT_TRUE(captain.Plays("wait players 3 2 within 30"));
    EXPECT_TRUE(stranger.Plays("wait players 3 0 within 30"));
    for (OnlineGame* game : {&captain, &member, &stranger})
        EXPECT_EQ(game->Program().Finish(), 0) << game->Program().Output();
}

} // namespace
