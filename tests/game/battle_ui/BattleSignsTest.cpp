#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/battle_ui/feedback/EnemyPointer.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/minimap/Minimap.h"
#include "game/battle_ui/minimap/MinimapIcon.h"
#include "game/battle_ui/notices/Notifier.h"
#include "game/core/events/Dispatcher.h"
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

    BattleSigns()
    {
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<MessageBrokerGlobal>());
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

    static Texts Shown(const Ref<SceneObject>& panel)
    {
        Texts texts;
        for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
            if (label->Alpha() > 0 && !label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }

    static void Hit(int attackerId, int damage, bool invulnerable = false)
    {
        Dispatcher::Send(EventId::TankTakesDamage, EventInfo_U({ME, damage, attackerId, 0, Vector3(0), invulnerable}));
    }

    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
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
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(2, 25));
    EXPECT_FLOAT_EQ(marker->progressBar->Percentage(), 0.25f);
    for (const auto& [depth, scale] : {std::pair{36.f, 0.8f}, {90.f, 0.5f}, {150.f, 0.5f}}) {
        enemy->Object().SetPosition({0, 0, depth});
        RunFrames();
        EXPECT_NEAR(marker->Object().Find("Wrapper")->LocalScale().x, scale, 1e-4) << depth;
    }

    TankIndicators::TargetTakesHit(17, 2, {});
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(markers), (Texts{"P2", "17"}));
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(markers), Texts{"P2"});
}

TEST_F(BattleSigns, AReusedMarkerKeepsNothingOfItsLastUnit)
{
    Show("Battle/Markers");
    const Ref<TankIndicator> marker = TankIndicators::AddIndicator(Join(2, 1));
    const Vector3 awardPlace = marker->Object().Find("Wrapper/Award")->LocalPosition();
    TankIndicators::SetGoldRushLeader(2);
    TankIndicators::SetGoldRushAward(5);
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(ME, 2));
    EXPECT_TRUE(marker->sprKillerAim->Object().IsActiveSelf());
    EXPECT_EQ(marker->Award(), 5);

    TankIndicators::RemoveIndicator(2);
    EXPECT_EQ(TankIndicators::AddIndicator(Join(3, 1)), marker);
    EXPECT_FALSE(marker->sprKillerAim->Object().IsActiveSelf());
    EXPECT_EQ(marker->Award(), 0);
    EXPECT_EQ(marker->Object().Find("Wrapper/Award")->LocalPosition(), awardPlace);
}

TEST_F(BattleSigns, EachOfThreeAttackersHasAnArrowUntilItFades)
{
    const Ref<SceneObject> feedback = Show("Battle/HitFeedback");
    for (int id = 2; id <= 5; ++id) {
        Join(id, 1, {10, 0, 0});
        Hit(id, id * 10);
    }
    Hit(2, 99, true);
    RunSeconds(0.4f);
    EXPECT_EQ(Shown(feedback), (Texts{"0", "30", "40"}));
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

    Notifier::ShowBonus_OnMySideAtk("Bo\nb");
    Notifier::ShowBonus_Extrakill(BonusType::Kill);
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
    EXPECT_EQ(BattleChatCommands::GetReceiversList(), (std::vector{ME, 2}));

    Dispatcher::Send(EventId::BattleChatCommand, EventInfo_U({2, 0}));
    EXPECT_EQ(Shown(feed), Texts{});
}

} // namespace
