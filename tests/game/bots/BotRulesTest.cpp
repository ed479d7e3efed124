/*
 * Covers the rules that bots live by: when they fire, which group, id, name and level they get,
 * what the server may set, and how they read influence and waypoints. The firing and group rules
 * are called directly, while the others need a battle, a map or a spawned level. BareBattle
 * supplies the units whose ids, names and levels the creator looks at.
 */
#include "engine/content/Resources.h"
#include "engine/realtime/wire/Protocol.h"
#include "engine/value/Json.h"
#include "game/bots/BotCreator.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/BurstRule.h"
#include "game/bots/influence/InfluenceMap.h"
#include "game/bots/settings/BotConsumableSettings.h"
#include "game/bots/settings/BotSettings.h"
#include "game/bots/waypoints/WaypointsManager.h"
#include "support/BareBattle.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(Bots, FireInBursts)
{
    const auto settings = Resources::Load<BotSettings>("Samples/SteadyBot");
    BurstRule rule;
    std::string shots;
    // The rule keeps its place between calls: five shots and two refusals at first, then four
    // shots and two refusals in turn.
    for (int i = 0; i < 19; ++i)
        shots += rule.AllowsShot(*settings) ? '|' : '.';
    EXPECT_EQ(shots, "|||||..||||..||||..");
}

TEST(Bots, ComeFromTheNearestGroupThatHasASoldier)
{
    // Level 2 is as near to 1 as to 3 and gets 1. Level 99 still gets the highest group, but 100
    // gets group 1.
    const BotCreator::Groups groups = {{1, {}}, {3, {}}, {6, {}}};
    for (const auto& [level, group] : {std::pair(100, 1), {-4, 1}, {2, 1}, {3, 3}, {5, 6}, {99, 6}})
        EXPECT_EQ(BotCreator::NearestGroup(groups, level), group) << level;
}

TEST(Bots, TakeTheNextIdAFreeNameAndThePlayersLevel)
{
    const Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    battle->Join(1, 0)->data->playerLevel = 2;
    battle->Join(2, 0)->data->playerLevel = 3;
    // The mean of 2 and 3 is 2.5 and comes back as 2.
    EXPECT_EQ(BotCreator::GetAveragePlayerLevel(), 2);
    EXPECT_EQ(BotDispatcher::NextBotId(), 900);

    BotNames names(*Json::Parse(
        R"({"bots": {"names": [{"name": "A", "countryCode": "DE"}, {"name": "B", "countryCode": "SE"}]}})"));
    battle->Join(903, 0)->data->playerName = "A";
    // The next id is one above the highest bot's, so the gap from 900 to 902 stays unused for now.
    EXPECT_EQ(BotDispatcher::NextBotId(), 904);
    EXPECT_EQ(names.GetName(true).name, "B");
    // Asking for a name does not reserve it: B is given again, until a unit bears it. The country
    // code comes back in lower case.
    EXPECT_EQ(names.GetName(true).country, "se");

    battle->Join(904, 0)->data->playerName = "B";
    EXPECT_EQ(names.GetName(true).name, "Bot");
    EXPECT_EQ(BotNames().GetName(true).country, "xx");

    // A bot at the top of the range makes way for the view ids of devices, which begin above it.
    battle->Join(900, 0);
    battle->Join(engine::protocol::FIRST_VIEW_ID - 1, 0);
    EXPECT_EQ(BotDispatcher::NextBotId(), 901);
}

TEST(Bots, ServerSetsEachKindsChanceOfShootingAtDevices)
{
    BotConsumableSettings kinds;
    kinds.LoadBotSettings(*Json::Parse(R"({"agressorBot": {"maxTurretRotation": 35}, "targetBot": {},
                                           "fighterBot": {"maxTurretRotation": "abc"}})"));
    // The settings arrive over some frames, so nothing is read before the wait is over.
    ASSERT_TRUE(RunUntil([&] { return kinds.TutorialSettings() != nullptr; }));
    // An unreadable value leaves a kind its own chance, whereas a section without the member gives
    // 0.
    EXPECT_EQ(kinds.AgressorSettings()->TargetTurretChance(), 35);
    EXPECT_EQ(kinds.FighterSettings()->TargetTurretChance(), 50) << "its own";
    EXPECT_EQ(kinds.TargetSettings()->TargetTurretChance(), 0);
}

TEST(Bots, InfluenceSpreadsACellAtATime)
{
    const Ref<InfluenceMap> map = SceneObject::Create("Map")->Add<InfluenceMap>();
    // Five cells a side from -2 make the range -2 to 2.
    map->Init(5, 5, -2, -2);
    map->SetInfluence({1, 0}, -1);
    // Writing outside the map is dropped, which the corner's 0 below confirms, whereas reading at
    // 40 gives the cell at the edge.
    map->SetInfluence({INT_MIN, INT_MIN}, 1);
    map->Propagate();
    EXPECT_NEAR(map->GetValue(1, 0), -0.2f, 0.001f);
    EXPECT_NEAR(map->GetValue(0, 1), -0.694f, 0.001f);
    EXPECT_NEAR(map->GetValue(40, 0), -0.724f, 0.001f) << "the cell at the edge";
    EXPECT_EQ(map->GetValue(-2, -2), 0);
}

TEST(Bots, WaypointsKeepApartAndAreDrawnWithinTheRadius)
{
    Resources::Spawn("Levels/Level_Lumbrook_1");
    const Ref<WaypointsManager> waypoints = Resources::Spawn("Battle/Waypoints")->Get<WaypointsManager>();
    RunFrames();
    ASSERT_TRUE(WaypointsManager::Inited());

    // Waypoints stand so far apart that a radius of 1.79 around one of them finds that one alone.
    const Vector3 place = waypoints->ValidPositions()[300];
    EXPECT_EQ(waypoints->GetRandomClosePosition(place, 1.79f), place);
    EXPECT_LT(Distance(WaypointsManager::FindRandomPointNearPosition(place, 9, 0, false), place), 9);
    // With nothing in reach, the two searches answer differently: one gives the zero vector, the
    // other a point with a huge height.
    EXPECT_EQ(waypoints->GetRandomClosePosition({500, 0, 0}, 30), Vector3());
    EXPECT_GT(WaypointsManager::GetClosestPoint({500, 0, 0}).y, 1e38f);
}

TEST(Bots, WithTooFewWaypointsLookAroundOnTheMesh)
{
    Resources::Spawn("Levels/Level_Lumbrook_1");
    const Ref<WaypointsManager> waypoints = Resources::Spawn("Samples/SparseWaypoints")->Get<WaypointsManager>();
    RunFrames();
    ASSERT_FALSE(WaypointsManager::Inited());
    ASSERT_FALSE(waypoints->ValidPositions().empty());

    // Not the one point of the list that lies there, but points of the mesh around it.
    const Vector3 place = waypoints->ValidPositions().front();
    // A draw may still land on the place itself, so more than half of the twenty must differ.
    int elsewhere = 0;
    for (int i = 0; i < 20; ++i) {
        // Distances are taken on the ground plane, as heights on the mesh may differ from the
        // waypoint's.
        const Vector3 found = WaypointsManager::FindRandomPointNearPosition(place, 4, 0, false);
        EXPECT_LT(Distance(WithY(found, 0), WithY(place, 0)), 10) << found.x << " " << found.z;
        elsewhere += !SamePosition(found, place);
    }
    EXPECT_GT(elsewhere, 10);
}

} // namespace
