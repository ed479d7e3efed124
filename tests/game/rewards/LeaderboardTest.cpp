/*
 * Lays out leaderboard rows, picks the climbs to animate, awards achievements and slides the
 * scores box, with a ConnectedGame created first in each test. Rows enter a page through AddItem,
 * and Reposition runs before their positions are read; it also hands back the highlighted row. The
 * achievement checks write into the profile's savedAchievements, so a fresh dictionary is put
 * there between most steps. The window is driven by messages published on the global broker and
 * keeps its open or closed state in Preferences, which outlives a single window.
 */
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Contexts.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/achievements/Achievments.h"
#include "game/rewards/scores/AnimatedWindow.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/rewards/scores/animation/ScoresAnimationManager.h"
#include "game/server/ProfileInfo.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

// Builds one row as the server's list would hold it. The score grows with the id, so player 2 has
// 200 and player 1 has 100, yet the pages keep the order of adding and do not sort by it.
Value Entry(int id, int place = 0, const char* country = "DE")
{
    ValueDictionary entry{
        {"id", id}, {"nickName", "Player" + std::to_string(id)}, {"score", 100 * id}, {"countryCode", country}};
    // A place of 0 leaves the key out altogether, which is how a row comes to be numbered by its
    // order.
    if (place > 0)
        entry["place"] = place;
    return entry;
}

/// A page of the box's player rows in a scroll area of the given height.
Ref<ScoresPagePlayers> PlayerPage(std::string area, float visibleHeight)
{
    const Ref<SceneObject> holder = SceneObject::Create("List");
    const Ref<ScrollArea> scroll = holder->Add<ScrollArea>();
    scroll->SetVisibleLength(visibleHeight);
    const Ref<ScoresPagePlayers> page = ScoresPage::Create<ScoresPagePlayers>(
        area, scroll, Resources::LoadTemplate("Hangar/Scores/PlayerRow"), nullptr);
    // The string is moved only here, after Create has used it, since the same area serves as both
    // arguments.
    page->SetPlaceKey(std::move(area));
    return page;
}

TEST(Leaderboard, RowsStackFromTheTopAndAreNumberedByTheirOrderUnlessTheyHaveAPlace)
{
    ConnectedGame game;
    const Ref<ScoresPagePlayers> page = PlayerPage("world", 100);
    for (const Value& entry : {Entry(1), Entry(2), Entry(3, 9)})
        page->AddItem(entry);
    page->Reposition();

    const float height = page->ItemHeight();
    const std::vector<Ref<ScoresItem>> rows = page->Items();
    ASSERT_EQ(rows.size(), 3u);
    // Three rows with two gaps of 8 between them make height * 3 + 16; the fourth height is the
    // free space.
    EXPECT_FLOAT_EQ(page->ContentLength(), height * 4 + 8 * 2) << "a row's height is left free below the last";
    // The third entry brings its own place, so it shows 9 where its order would give 3.
    const int places[] = {1, 2, 9};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Positions run downwards from zero: the third row lies at -2 * (height + 8).
        EXPECT_FLOAT_EQ(rows[row]->Object().LocalPosition().y, -static_cast<float>(row) * (height + 8));
        EXPECT_EQ(rows[row]->Place(), places[row]);
    }
    EXPECT_EQ(rows[0]->Object().Find("Flag")->Get<Sprite>()->PictureName(), "de") << "flags show on the world page";
}

TEST(Leaderboard, ARepeatedIdReplacesItsRowAndOnlyTheWorldShowsFlags)
{
    ConnectedGame game;
    const Ref<ScoresPagePlayers> page = PlayerPage("clansmen", 100);
    // Rows are keyed by id: adding 1, 2 and 1 again leaves two rows, not three.
    for (const Value& entry : {Entry(1), Entry(2), Entry(1)})
        page->AddItem(entry);
    page->Reposition();
    ASSERT_EQ(page->Items().size(), 2u);
    EXPECT_FALSE(page->Items()[0]->Object().Find("Flag")->IsActiveSelf());
}

TEST(Leaderboard, ContentThatFitsTheAreaScrollsNowhere)
{
    ConnectedGame game;
    // Reposition returns the row whose id is the profile's own, so the entries below are numbered
    // around this id to have exactly one match.
    const auto own = ProfileInfo::Instance()->profileId;
    const struct {
        const char* why;
        float visible;
        bool scrolls;
    } cases[] = {
        {"the rows just fill the area", 0, false}, // set below from the content's length
        {"the area is larger", 10000, false},
        {"the area is smaller", 60, true},
    };
    for (const auto& [why, visible, scrolls] : cases) {
        const Ref<ScoresPagePlayers> page = PlayerPage("world", visible);
        // The player's own row goes in last, at the bottom, where an area that is too small has to
        // scroll to reach it.
        for (const Value& entry : {Entry(own + 1), Entry(own + 2), Entry(own)})
            page->AddItem(entry);
        const Ref<ScoresItem> highlighted = page->Reposition();
        // The exact fit can't be written in the table, because the content's length is known only
        // once the rows are laid out. Zero marks that case: the length is measured, given to the
        // area, and the rows are laid out again so that the scroll position is worked out for the
        // new size.
        if (visible == 0) {
            page->Object().Parent()->Get<ScrollArea>()->SetVisibleLength(page->ContentLength());
            page->Reposition();
        }
        ASSERT_TRUE(highlighted) << why;
        // With an exact fit the scrollable length is zero, and a position taken as a share of it
        // would be a division by zero. NaN also fails every comparison, so "position > 0" alone
        // would let it through as "doesn't scroll"; hence the separate check for a finite value.
        const float position = page->HighlightedItem()->ScrollPosition();
        EXPECT_TRUE(std::isfinite(position)) << why;
        EXPECT_EQ(position > 0, scrolls) << why;
    }
}

TEST(Leaderboard, ClimbsAreRankedByTheirShareAndTheLastRowOnlyCountsUp)
{
    ConnectedGame game;
    const int own = ProfileInfo::Instance()->profileId;
    const auto manager = SceneObject::Create("ScoresAnimation")->Add<ScoresAnimationManager>();
    // In this list the player has a row below him to pass; in the next one he is the last and has
    // none.
    const Value board = ValueList{Entry(own + 1), Entry(own), Entry(own + 2)};
    const Value last = ValueList{Entry(own + 1), Entry(own + 2), Entry(own)};
    const Value data = ValueDictionary{{"allTime", ValueDictionary{{"world", ValueDictionary{{"leaderBoard", board}}},
                                                                   {"region", ValueDictionary{{"leaderBoard", last}}}}},
                                       {"week", ValueDictionary{{"world", ValueDictionary{{"leaderBoard", board}}}}}};

    // Each first number is a place, before and then after, and the share is the climb divided by
    // the old place: 10 to 5 gives 5 / 10, and 50 to 1 gives 49 / 50.
    const std::vector<LeaderboardDelta> deltas = {
        {"allTime", "world", {10, 0}, {5, 10}, {}},  // 0.5
        {"week", "world", {4, 0}, {2, 10}, {}},      // 0.5 too: it replaces the one above
        {"allTime", "region", {50, 0}, {1, 10}, {}}, // 0.98, but his row is the last of its list
        {"allTime", "world", {3, 0}, {3, 10}, {}},   // no climb
    };
    const auto shown = manager->GetDeltasToShow(deltas, data, Value());
    ASSERT_TRUE(shown);
    // Of four deltas two remain: one of the equal shares gives way to the later one, and the
    // unchanged place is dropped. The region follows the week here although its share is larger,
    // so the result must not be read as sorted from the largest share down.
    ASSERT_EQ(shown->size(), 2u);
    EXPECT_EQ((*shown)[0].time, "week");
    EXPECT_EQ((*shown)[0].animation, Animation::ChangePlace);
    EXPECT_EQ((*shown)[1].area, "region");
    EXPECT_EQ((*shown)[1].animation, Animation::TransitionNumbers);

    const Value single =
        ValueDictionary{{"allTime", ValueDictionary{{"world", ValueDictionary{{"leaderBoard", ValueList{Entry(1)}}}}}}};
    // The delta asks for ChangePlace and has a real climb from 2 to 1, so only the length of the
    // board can make the check refuse it.
    LeaderboardDelta lonely{"allTime", "world", {2, 0}, {1, 0}, Animation::ChangePlace};
    EXPECT_FALSE(ScoresAnimationManager::CheckScoresDataForDelta(lonely, single, Value()))
        << "a board of one row has nothing to pass";
}

TEST(Achievements, TheCountersEarnTheirStepsAndLoseThemWhenTheyFallBack)
{
    ConnectedGame game;
    AchievementsIds::UseService(AchievementsIds::PlayServiceType::GooglePlay);
    AchievementsIds::Init();
    const auto achievements = SceneObject::Create("Achievments")->Add<Achievments>();
    ProfileInfo& profile = *ProfileInfo::Instance();
    // Collects the names whatever their value, so an achievement counts as saved whether it is
    // still unconfirmed (false) or confirmed (true).
    const auto saved = [&] {
        std::vector<std::string> names;
        for (const auto& [name, value] : profile.savedAchievements.Entries())
            names.push_back(name);
        return names;
    };
    using Names = std::vector<std::string>;

    // The steps add up: five kills in a row earn the step for two as well, even when the smaller
    // count was never reported.
    const struct {
        std::int64_t kills;
        Names earned;
    } kills[] = {{1, {}}, {2, {"Shredder"}}, {5, {"Shredder", "Killer", "Terminator"}}};
    for (const auto& [count, earned] : kills) {
        // Without a fresh dictionary the names earned by the previous count would still be there
        // and hide a missing award.
        profile.savedAchievements = Value::NewDictionary();
        achievements->CheckKillsInARowAchievment(count);
        Names names = saved();
        // Both lists are sorted because the order in which one call awards several names is not
        // part of what is tested.
        std::ranges::sort(names);
        Names expected = earned;
        std::ranges::sort(expected);
        EXPECT_EQ(names, expected) << count << " kills in a row";
    }

    profile.savedAchievements = Value::NewDictionary();
    achievements->CheckTimeAchievment(3600);
    EXPECT_EQ(saved(), Names{"Ordinary"});
    // Stands for the confirmation; repeating the same check must not put the value back to false.
    profile.savedAchievements.Set("Ordinary", true);
    achievements->CheckTimeAchievment(3600);
    EXPECT_EQ(profile.savedAchievements["Ordinary"], true) << "a confirmed one stays confirmed";

    // One second short of the 3600 that earned "Ordinary", so the clean-up takes it away even
    // though it was confirmed. "Gambler" is added unconfirmed to show that it is spared for its
    // kind, not for its value.
    BattleStatisticsManager::OverallBattleStats()["TotalPlayedTime"] = 3599;
    profile.savedAchievements.Set("Gambler", false);
    achievements->DeleteUnearnedAchievements();
    EXPECT_EQ(saved(), Names{"Gambler"}) << "days in a row are never taken back";

    profile.savedAchievements = Value::NewDictionary();
    profile.SetExperience(ProfileInfo::ExperienceForLevel(5));
    ASSERT_GE(profile.Level(), 4);
    achievements->CheckReachedLevelAchievement();
    Names levels;
    // The expected names start at level 2 and end at the level read back from the profile. They
    // are compared unsorted, so they have to be saved in rising order.
    for (int level = 2; level <= profile.Level(); ++level)
        levels.push_back("ReachedLevel" + std::to_string(level));
    EXPECT_EQ(saved(), levels);

    profile.savedAchievements = Value::NewDictionary();
    // At such a level nothing is awarded, not even the lower levels that were passed on the way.
    profile.SetExperience(ProfileInfo::ExperienceForLevel(40));
    achievements->CheckReachedLevelAchievement();
    EXPECT_EQ(saved(), Names{}) << "above the last level achievement";
    // The service is chosen through a static call and not through the game object, so it is
    // switched off again for the tests that follow.
    AchievementsIds::UseService(AchievementsIds::PlayServiceType::Disabled);
}

} // namespace

namespace {

/// The box's window with its toggle, as the box's template has them.
Ref<AnimatedWindow> SlidingWindow()
{
    const Ref<SceneObject> box = Resources::LoadTemplate("Hangar/Scores/ScoresBox")->Copy();
    // Places the box at its open position, 300; closed is the mirrored -300, and the test below
    // tells the two states apart by these numbers.
    box->SetLocalPosition({300, 0, 0});
    return box->Get<AnimatedWindow>();
}

TEST(Leaderboard, LeavingTheMainMenuBeforeTheBoxHasItsRowsNeitherMovesNorRemembersIt)
{
    ConnectedGame game;
    // A state remembered from an earlier run would decide how the box starts, and would make the
    // check for a missing key below meaningless.
    Preferences::Delete(AnimatedWindow::REGKEY_SCORES_BOX_STATE);
    const Ref<AnimatedWindow> window = SlidingWindow();
    const auto broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();

    broker->Publish(PageChangedMessage{"MainMenu", "Statistics"});
    EXPECT_FLOAT_EQ(window->Object().LocalPosition().x, 300);
    EXPECT_FALSE(Preferences::Has(AnimatedWindow::REGKEY_SCORES_BOX_STATE));

    // From this message on the window reacts to page changes; with no remembered state it goes to
    // its closed position.
    broker->Publish(ScoresBoxActivatedMessage{});
    EXPECT_FLOAT_EQ(window->Object().LocalPosition().x, -300) << "it starts closed";
    // The click only starts the slide. Complete brings it to its end, so the final position and
    // state can be read without running frames.
    window->OnClick();
    window->Complete();
    EXPECT_FLOAT_EQ(window->Object().LocalPosition().x, 300);
    EXPECT_TRUE(window->IsShowed());
    EXPECT_EQ(Preferences::GetInt(AnimatedWindow::REGKEY_SCORES_BOX_STATE), 1);

    // The same message that was ignored before activation now closes the box without a slide and
    // stores 0 over the 1.
    broker->Publish(PageChangedMessage{"MainMenu", "Statistics"});
    EXPECT_FLOAT_EQ(window->Object().LocalPosition().x, -300) << "closed at once";
    EXPECT_FALSE(window->IsShowed());
    EXPECT_EQ(Preferences::GetInt(AnimatedWindow::REGKEY_SCORES_BOX_STATE), 0);
}

} // namespace
