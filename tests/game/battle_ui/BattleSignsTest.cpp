/*
 * Checks what the signs of a battle show, by sending the events of a fight and reading the visible
 * labels, arrows and icons back from the widgets. The fixture binds the project's services, loads
 * the texts, sets up a camera and a team battle, and offers a screen under which each test copies
 * the panel it needs. Units are joined to a bare battle as plain figures with a name, a team and a
 * position. Because most signs appear and fade with time, the tests run for chosen spans and look
 * just before and just after a change.
 */
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/battle_ui/effects/IECell.h"
#include "game/battle_ui/effects/IEPanel.h"
#include "game/battle_ui/feedback/EnemyPointer.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/minimap/Minimap.h"
#include "game/battle_ui/minimap/MinimapIcon.h"
#include "game/battle_ui/notices/Notifier.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/tutorials/Tutorials.h"
#include "game/ui/indicators/ProgressBar.h"
#include "support/BareBattle.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

/// The signs of a team battle. The player stands at the origin with the camera, which looks along z.
class BattleSigns : public testing::Test {
protected:
    static constexpr int ME = 1;

    // The members' initialisers have run by now, so the battle exists and the player has joined it
    // before anything here is bound. Bindings must come before `StartProject`, and the texts are
    // awaited before any panel is shown.
    BattleSigns()
    {
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(broker);
        Contexts::Project().Bind<CorvaneSplashScreen>().FromResource("Common/CorvaneSplashScreen");
        Contexts::Project().Bind<ProfileInfo>();
        Contexts::StartProject();
        SceneObject::Create("Localizer")->Add<Localizer>();
        EXPECT_TRUE(RunUntil(Localizer::Loaded));

        const Ref<SceneObject> camera = SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->Add<Camera>();
        battle->SetBattleMode(GameMode::Team);
        screen = Resources::Spawn("Widgets/Screen");
    }

    Ref<SceneObject> Show(const char* panel) const { return Resources::LoadTemplate(panel)->Copy({.parent = screen}); }

    // Joins a unit and enters it in the battle's statistics under the same id, team and name.
    // Armour of 100 makes health values read as percentages, and the default position lies 36
    // straight ahead of the camera.
    Ref<PlainUnit> Join(int id, int team, Vector3 position = {0, 0, 36})
    {
        const Ref<PlainUnit> unit = battle->Join(id, team);
        unit->data->playerName = fmt::format("P{}", id);
        unit->data->maxArmor = 100;
        unit->Object().SetPosition(position);
        BattleController::GameStat()->Set(
            id, std::make_shared<PlayerStat>(id, team, 1, unit->PlayerName(), "", false, id, "", false));
        return unit;
    }

    // Collects the texts a player could read, in the order of the widget tree. A label counts only
    // if its own alpha is above zero and its text isn't empty, so an empty result means that
    // nothing is shown.
    static Texts Shown(const Ref<SceneObject>& panel)
    {
        Texts texts;
        for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
            if (label->Alpha() > 0 && !label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }

    // The player is always the one hit; only the attacker, the damage and the invulnerability
    // vary.
    static void Hit(int attackerId, int damage, bool invulnerable = false)
    {
        Dispatcher::Send(EventId::TankTakesDamage, EventInfo_U({ME, damage, attackerId, 0, Vector3(0), invulnerable}));
    }

    /// Team mates are friends by the mode of the player's choice, not by the battle's.
    static void ChooseTeams()
    {
        Resources::Spawn("Common/GameData");
        ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
        GameData::gameModes = {GameMode::Team};
        GameData::SetMode(GameMode::Team);
    }

    const std::shared_ptr<MessageBrokerGlobal> broker = std::make_shared<MessageBrokerGlobal>();
    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    // `Join` uses `battle`, so this member has to stay declared after it.
    const Ref<PlainUnit> me = Join(ME, 0, Vector3(0));
    Ref<SceneObject> screen;
};

TEST_F(BattleSigns, AnEnemysMarkerWaitsUntilHeIsSeenAndShrinksWithDistance)
{
    const Ref<SceneObject> markers = Show("Battle/Markers");
    const Ref<PlainUnit> enemy = Join(2, 1);
    const Ref<TankIndicator> marker = TankIndicators::AddIndicator(enemy);
    EXPECT_EQ(Shown(markers), Texts{});

    Dispatcher::Send(EventId::ShowEnemy, EventInfo_I(2));
    // Health of 25 out of the 100 armour given by `Join` fills a quarter of the bar.
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(2, 25));
    EXPECT_FLOAT_EQ(marker->progressBar->Percentage(), 0.25f);
    // The scale falls from 0.8 at a depth of 36 to 0.5 at 90 and shrinks no further, as the case
    // at 150 shows.
    for (const auto& [depth, scale] : {std::pair{36.f, 0.8f}, {90.f, 0.5f}, {150.f, 0.5f}}) {
        enemy->Object().SetPosition({0, 0, depth});
        RunFrames();
        EXPECT_NEAR(marker->Object().Find("Wrapper")->LocalScale().x, scale, 1e-4) << depth;
    }

    TankIndicators::TargetTakesHit(17, 2, {});
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(markers), (Texts{"P2", "17"}));
    // The damage is still there after 0.5 seconds and gone after 1.1, while the name stays.
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(markers), Texts{"P2"});
}

TEST_F(BattleSigns, AReusedMarkerKeepsNothingOfItsLastUnit)
{
    Show("Battle/Markers");
    const Ref<TankIndicator> marker = TankIndicators::AddIndicator(Join(2, 1));
    // Noted before any award is set, so that the reused marker can be compared with its untouched
    // state.
    const Vector3 awardPlace = marker->Object().Find("Wrapper/Award")->LocalPosition();
    TankIndicators::SetGoldRushLeader(2);
    TankIndicators::SetGoldRushAward(5);
    // The event names the victim first and the killer second: unit 2 killed the player, so its
    // marker gets the killer's sign.
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(ME, 2));
    EXPECT_TRUE(marker->sprKillerAim->Object().IsActiveSelf());
    EXPECT_EQ(marker->Award(), 5);

    TankIndicators::RemoveIndicator(2);
    // Getting the same marker back proves the reuse; without it the checks below would pass on any
    // fresh marker.
    EXPECT_EQ(TankIndicators::AddIndicator(Join(3, 1)), marker);
    EXPECT_FALSE(marker->sprKillerAim->Object().IsActiveSelf());
    EXPECT_EQ(marker->Award(), 0);
    EXPECT_EQ(marker->Object().Find("Wrapper/Award")->LocalPosition(), awardPlace);
}

TEST_F(BattleSigns, EachOfThreeAttackersHasAnArrowUntilItFades)
{
    const Ref<SceneObject> feedback = Show("Battle/HitFeedback");
    // Four attackers hit for 20, 30, 40 and 50, but there are only three arrows, so the fourth
    // attacker gets none.
    for (int id = 2; id <= 5; ++id) {
        Join(id, 1, {10, 0, 0});
        Hit(id, id * 10);
    }
    // A hit on an invulnerable player counts as no damage: the first attacker's arrow now reads 0
    // instead of 20.
    Hit(2, 99, true);
    RunSeconds(0.4f);
    EXPECT_EQ(Shown(feedback), (Texts{"0", "30", "40"}));
    // The attackers stand at x = 10 while the player looks along z, so the arrow's up axis must
    // point along x.
    EXPECT_NEAR(feedback->Find("Arrow1")->Up().x, 1, 1e-4);
    EXPECT_TRUE(feedback->Find("Flash")->IsActiveSelf());

    RunSeconds(3.5f);
    EXPECT_EQ(Shown(feedback), Texts{});
    EXPECT_FALSE(feedback->Find("Flash")->IsActiveSelf());
}

TEST_F(BattleSigns, ANoticeCountsUpAndGivesWayToTheNext)
{
    const Ref<SceneObject> notices = Show("Battle/Notifier");
    Notifier::ShowBonus(BonusType::Gold, 150);
    RunSeconds(1);
    EXPECT_EQ(Shown(notices), (Texts{"Gold", "150"}));

    // The line break in the name must not reach the screen, so "Bo\nb" is shown as "Bob". This
    // notice replaces the one for gold, and the extra kill requested after it adds no text of its
    // own.
    Notifier::ShowBonus_OnMySideAtk("Bo\nb");
    Notifier::ShowBonus_Extrakill(BonusType::Kill);
    // The notice is still up after 2.9 seconds and gone after 3.1.
    RunSeconds(2.9f);
    EXPECT_EQ(Shown(notices), Texts{"You killed Bob"});
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(notices), Texts{});
}

TEST_F(BattleSigns, TheFeedKeepsTheThreeLatestKillsForTenSeconds)
{
    const Ref<SceneObject> feed = Show("Battle/ChatPanel");
    for (int id = 2; id <= 5; ++id) {
        Join(id, 1);
        Dispatcher::Send(EventId::TankKilledInfo, EventInfo_II(id, 0));
        Dispatcher::Send(EventId::TankKilled, EventInfo_II(id, ME));
    }
    RunSeconds(9.9f);
    // The newest kill comes first, each as killer and victim. Of the four kills the oldest, that
    // of P2, has been pushed out.
    EXPECT_EQ(Shown(feed), (Texts{"P1", "P5", "P1", "P4", "P1", "P3"}));
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(feed), Texts{});
}

TEST_F(BattleSigns, CommandsGoToTheOwnTeamAndAForgedOneShowsNothing)
{
    const Ref<SceneObject> feed = Show("Battle/ChatPanel");
    Show("Battle/ChatCommands");
    Join(2, 0);
    Join(3, 1);
    // The player himself is among the receivers, and unit 3 of the other team isn't.
    EXPECT_EQ(BattleChatCommands::GetReceiversList(), (std::vector{ME, 2}));

    Dispatcher::Send(EventId::BattleChatCommand, EventInfo_U({2, 0}));
    EXPECT_EQ(Shown(feed), Texts{});
}

TEST_F(BattleSigns, PointersShowTheNearestUnseenEnemiesAndNeverATeamMate)
{
    // A team mate close behind the player, two enemies in front of the camera and five behind it.
    const struct {
        int id, team;
        float z;
    } units[] = {{2, 0, -13}, {3, 1, 10}, {4, 1, 12}, {5, 1, -14}, {6, 1, -16}, {7, 1, -18}, {8, 1, -20}, {9, 1, -22}};
    for (const auto& [id, team, z] : units)
        Join(id, team, {0, 0, z})->SetIsAvailable(true);

    ChooseTeams();
    // They all join before the player's soldier is known to be his.
    const Ref<SceneObject> feedback = Show("Battle/HitFeedback");
    // With no vehicle of his own set, the player's side can't be told while the join events
    // arrive. The pointers have to sort friend from foe afterwards, once `MainTankAppeared` is
    // sent.
    battle->SetMyVehicle(nullptr);
    RunFrames();
    for (const auto& unit : units)
        Dispatcher::Send(EventId::TankJoinedBattle, EventInfo_I(unit.id));
    battle->SetMyVehicle(me);
    Dispatcher::Send(EventId::MainTankAppeared);
    RunSeconds(0.3f);

    std::vector<int> shown;
    std::vector<float> alphas;
    for (const Ref<EnemyPointer>& pointer : feedback->GetAllInChildren<EnemyPointer>()) {
        shown.push_back(pointer->vehicle->PlayerId());
        alphas.push_back(pointer->Object().GetInChildren<Sprite>()->Alpha());
    }
    // Unit 2 is nearest but a team mate, 3 and 4 are in view, and 8 and 9 are farther off than the
    // three that fit.
    EXPECT_EQ(shown, (std::vector{5, 6, 7}));
    ASSERT_EQ(alphas.size(), 3u);
    // Each pointer is fainter than the one before it by a tenth: 1, 0.9, 0.8. Both vectors were
    // filled in step, so `shown[i]` exists wherever `alphas[i]` does.
    for (std::size_t i = 0; i < alphas.size(); ++i)
        EXPECT_NEAR(alphas[i], 1 - 0.1f * static_cast<float>(i), 1e-5) << shown[i];
}

TEST_F(BattleSigns, TheMinimapFollowsTheTeamScoresAndNeverHidesTheOwnIcon)
{
    ChooseTeams();
    const Ref<SceneObject> farCorner = SceneObject::Create("MapCornerTR");
    // The parent is set first so that the position below is an offset from the other corner, which
    // makes the map 100 by 100. Both corners exist before the minimap is shown.
    farCorner->SetParent(SceneObject::Create("MapCornerBL"));
    farCorner->SetLocalPosition({100, 0, 100});
    const Ref<SceneObject> minimap = Show("Battle/Minimap");
    Join(2, 1);
    RunFrames();

    // Both units are shown and then hidden, so the last event for each asks to hide it. Only the
    // enemy's icon may obey.
    for (const EventId id : {EventId::ShowEnemy, EventId::HideEnemy}) {
        Dispatcher::Send(id, EventInfo_I(ME));
        Dispatcher::Send(id, EventInfo_I(2));
    }
    EXPECT_TRUE(Minimap::Instance()->GetItem(ME)->Object().IsActiveSelf());
    EXPECT_FALSE(Minimap::Instance()->GetItem(2)->Object().IsActiveSelf());

    ScoreCounter::RecalcTeamScore(0, 150);
    ScoreCounter::RecalcTeamScore(1, 40);
    // The message carries no scores, so they have to be stored before it is published.
    broker->Publish(TeamScoreChangedMessage{});
    EXPECT_EQ(Shown(minimap->Find("Wrapper/Scores")), (Texts{"150", "40"}));
}

TEST_F(BattleSigns, EffectCellsStayCentredInTheirRow)
{
    const Ref<SceneObject> effects = Show("Battle/Hud/Effects");
    const float width = 84;
    // Gives the x of the cells' container first and then that of each cell within it, so a cell's
    // place in the row is the sum of the two.
    const auto row = [&] {
        std::vector<float> places{effects->Find("Cells")->LocalPosition().x};
        for (const Ref<IECell>& cell : effects->GetAllInChildren<IECell>())
            places.push_back(cell->Object().LocalPosition().x);
        return places;
    };

    // An effect without a name gets no cell.
    EXPECT_FALSE(IEPanel::AddCell(1, ""));
    for (const int id : {1, 2, 3})
        IEPanel::AddCell(id, "Boost")->SetTimer(-3);
    // Three cells stand at 84 + 0, 84 - 84 and 84 - 168, that is at 84, 0 and -84, centred on
    // zero. A timer below zero reads as 0.
    EXPECT_EQ(row(), (std::vector{width, 0.f, -width, -2 * width}));
    EXPECT_EQ(Shown(effects), (Texts{"0", "0", "0"}));

    IEPanel::RemoveCell(2);
    // Removing an id that has no cell must leave the row alone.
    IEPanel::RemoveCell(7);
    RunFrames();
    // The last cell has moved up into the gap, and the container has shifted to half a width: the
    // two cells stand at 42 and -42.
    EXPECT_EQ(row(), (std::vector{width / 2, 0.f, -width}));
}

} // namespace
