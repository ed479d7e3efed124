/*
 * Checks how units and turrets in a battle see, befriend and describe one another, on a bare
 * battle without a network room. The fixture puts the player in as unit 1, subscribes to the
 * visibility and health events and writes each as a short text into a list. A visibility test
 * moves or removes something, lets one tick pass and compares the texts of that tick, so every
 * step starts from what the previous one left visible. Other tests call the rules directly or send
 * the events that the statistics listen to.
 */
#include "engine/content/Resources.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/controller/EnemyVisibility.h"
#include "game/battle/controller/PropertyReplication.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/kits/WeaponKit.h"
#include "support/BareBattle.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// A unit with just enough for the visibility checks: a weapon kit, made on waking, and a body
// collider that the fixture assigns after it has placed the unit.
struct ArmedUnit : PlainUnit {
    void OnWake() override { weaponKit = SceneObject::Create("Weapon", &Object())->Add<WeaponKit>(); }
    Ref<Collider> BodyCollider() const override { return body; }

    Ref<Collider> body;
};

/// A device of a player that stands where it is put, with an id of its own.
struct PostedTurret : BaseTurret {
    int ID() const override { return viewId; }
    Vector3 AimPoint() const override { return Object().Position(); }
    Vector3 CritAimPoint() const override { return Object().Position(); }
    void PlayVictimHitEffect(Vector3, Vector3) override {}

    // Puts the turret into the battle's table under its id, which is how the visibility check
    // finds it. The box is centred one metre up so that it stands on the ground, and it becomes a
    // child of the turret, so it goes when the turret is destroyed.
    void Place(int id, int owner, Vector3 position)
    {
        viewId = id;
        ownerId = owner;
        armor = maxArmor;
        Object().SetPosition(position);
        bodyCollider = BoxAt(position + Vector3(0, 1, 0), {1, 2, 1}, &Object());
        bodyCollider->Object().SetLayer(Layers::Find("Friend"));
        BattleController::allTurrets.Set(id, this);
    }

    int viewId = 0;
};

/// The player is unit 1 of team 0, at the origin and facing along z.
class BattleUnits : public testing::Test, public Tracked {
protected:
    // The player joins before the subscriptions are made, so nothing that his own arrival sends
    // can get into the list. The tutorials are marked as done first, since a fresh profile would
    // otherwise count as being in one.
    BattleUnits()
    {
        StartHubServices();
        Resources::Spawn("Common/Dispatcher");
        for (auto& [tutorial, isDone] : ProfileInfo::Instance()->accomplishedTutorials)
            isDone = true;
        GameData::gameModes = {GameMode::Deathmatch, GameMode::Team};
        Play(GameMode::Team);
        me = Join(1, 0, {0, 0, 0});
        for (const EventId id : {EventId::ShowEnemy, EventId::HideEnemy, EventId::TankHealthChanged})
            Dispatcher::Subscribe(id, BIND(Note));
    }

    void Play(GameMode mode)
    {
        GameData::SetMode(mode);
        battle->SetBattleMode(mode);
    }

    // The same number serves as the player's id, the unit's own id and the key of the statistics
    // record. A test that needs two units of one kind therefore has to make their unit ids equal
    // itself.
    Ref<ArmedUnit> Join(int id, int team, Vector3 position)
    {
        const Ref<ArmedUnit> unit = battle->Join<ArmedUnit>(id, team);
        unit->id = id;
        unit->data->maxArmor = 100;
        unit->SetIsAvailableWithoutVisible(true);
        unit->Object().SetPosition(position);
        unit->body = BoxAt(position + Vector3(0, 1, 0), {1, 2, 1}, &unit->Object());
        BattleController::GameStat()->Set(id, std::make_shared<PlayerStat>(id, team, 1, "", "", false, id, "", false));
        return unit;
    }

    // A health event is an EventInfo_II and is noted with its second number, the new health. The
    // visibility events carry one number, the id of whoever appears or vanishes.
    void Note(const BattleEvent& event)
    {
        const auto* health = dynamic_cast<const EventInfo_II*>(event.info);
        heard.push_back(fmt::format("{} {}", event.id, health ? health->int2 : event.As<EventInfo_I>().int1));
    }

    // Takes the list away as it returns it, so each call gives only what was heard since the last
    // one.
    Events HeardInATick()
    {
        RunSeconds(0.55f);
        return std::exchange(heard, {});
    }

    const ResetAtEnd reset;
    CapturedLog log;
    Ref<BareBattle> battle = SceneObject::Create("Battle")->Add<BareBattle>();
    Ref<VehicleController> me;
    Events heard;
};

TEST_F(BattleUnits, AnEnemyShowsWhileAnyoneOfTheTeamSeesHim)
{
    const auto mate = Join(2, 0, {30, 0, 20});
    const auto enemy = Join(3, 1, {0, 0, 10});
    Join(4, 1, {-5, 0, 600});
    const auto wall = BoxAt({0, 2, 5}, {4, 4, 1});
    EnemyVisibility visibility;
    visibility.Start();
    // The player and his living mate are reported as shown too, without having to be seen. Unit 3
    // is hidden from the player by the wall and lies behind the mate, who stands at z = 20 and
    // faces along z; unit 4 is 600 m off.
    EXPECT_EQ(HeardInATick(), (Events{"ShowEnemy 1", "ShowEnemy 2"})) << "behind a wall, behind the mate, too far";

    wall->Object().DestroyNow();
    EXPECT_EQ(HeardInATick(), Events{"ShowEnemy 3"});
    mate->Object().SetPosition({30, 0, 0});
    // The player, now at z = 15, has the enemy at z = 10 behind him. For the mate at (30, 0, 0)
    // the enemy is about 72 degrees off his facing, which is still within view. One viewer
    // replaces another inside a single tick, so there is neither a hide nor a show.
    me->Object().SetPosition({0, 0, 15});
    EXPECT_EQ(HeardInATick(), Events{}) << "the mate has taken over";

    mate->SetArmor(0);
    // With the mate dead nobody sees the enemy, and the mate himself is hidden as well.
    EXPECT_EQ(HeardInATick(), (Events{"HideEnemy 3", "HideEnemy 2"}));
    enemy->id = me->id;
    EXPECT_EQ(HeardInATick(), Events{"ShowEnemy 3"}) << "one's own kind is seen all around";
    // A destroyed unit drops out without a HideEnemy, unlike one that has only lost its armour.
    enemy->Object().DestroyNow();
    EXPECT_EQ(HeardInATick(), Events{});
}

TEST_F(BattleUnits, ATurretSeesAllAroundAndAtAnyRangeButNotThroughTheScenery)
{
    const auto enemy = Join(3, 1, {30, 0, -600});
    enemy->body->Object().SetLayer(Layers::Find("Enemy"));
    const auto ours = SceneObject::Create("Ours")->Add<PostedTurret>();
    ours->Place(10001, 1, {30, 0, 0});
    const auto theirs = SceneObject::Create("Theirs")->Add<PostedTurret>();
    theirs->Place(10002, 3, {-30, 0, -20});
    EnemyVisibility visibility;
    visibility.Start();
    EXPECT_EQ(HeardInATick(), (Events{"ShowEnemy 3", "ShowEnemy 1", "ShowEnemy 10002", "ShowEnemy 10001"}))
        << "both behind the player, and one of them 600 m away";
    EXPECT_EQ(EnemyVisibility::TurretVisible(me), nullptr) << "the player does not face it";

    // The line from our turret at (30, 0, 0) to theirs at (-30, 0, -20) passes through (0, 0,
    // -10), where this wall stands. The line to the enemy runs along x = 30 and stays clear of it.
    // Only the layer changes between the two ticks: Terrain blocks the view and Bonus does not.
    const auto wall = BoxAt({0, 1, -10}, {2, 10, 2});
    wall->Object().SetLayer(Layers::Find("Terrain"));
    EXPECT_EQ(HeardInATick(), Events{"HideEnemy 10002"});
    wall->Object().SetLayer(Layers::Find("Bonus"));
    EXPECT_EQ(HeardInATick(), Events{"ShowEnemy 10002"});

    theirs->Object().DestroyNow();
    enemy->SetArmor(0);
    EXPECT_EQ(HeardInATick(), Events{"HideEnemy 3"}) << "a destroyed turret is forgotten without a word";
}

TEST_F(BattleUnits, FriendsAreTheTeamOrInDeathmatchTheClan)
{
    const auto mate = Join(2, 0, {5, 0, 0});
    const auto clanMate = Join(3, 1, {10, 0, 0});
    me->data->clanName = clanMate->data->clanName = "Owls";
    using namespace StaticContainer;
    EXPECT_TRUE(AreFriends(1, 2) && IsFriendOfItemOwner(mate, me));
    // Nobody is his own friend, and an id without a unit has none. In a team battle the common
    // clan of 1 and 3 counts for nothing.
    EXPECT_FALSE(AreFriends(1, 3) || AreFriends(1, 1) || AreFriends(1, 7));

    Play(GameMode::Deathmatch);
    // In deathmatch an item's friend is its owner alone, so even a clan mate, a friend by
    // AreFriends, is refused.
    EXPECT_TRUE(AreFriends(1, 3) && IsFriendOfItemOwner(me, me));
    EXPECT_FALSE(AreFriends(1, 2) || IsFriendOfItemOwner(clanMate, me) || IsFriendOfItemOwner(mate, me));
}

TEST_F(BattleUnits, ABotTakesItsPropertiesFromTheRoom)
{
    const auto bot = Join(905, 1, {5, 0, 0});
    // The value of the wrong type is logged and skipped without stopping the others. 906 has no
    // unit, so its health makes no event, and one health event remains.
    PropertyReplication().OnRoomPropertiesUpdate(
        {{"btmar905", 150}, {"btat905", "many"}, {"bthl905", 120}, {"btdt905", 2}, {"btrg905", 9}, {"bthl906", 1}});
    EXPECT_EQ(heard, Events{"TankHealthChanged 120"});
    EXPECT_EQ(BattleController::GameStat()->At(905)->deaths, 2);
    EXPECT_EQ(bot->Regeneration(), 0) << "only its owner takes that";
    EXPECT_TRUE(log.Has("The property 'at' was not applied"));
}

TEST_F(BattleUnits, TheStatisticsCountSeriesAndGiveThePlace)
{
    SceneObject::Create("Statistics")->Add<BattleStatisticsManager>();
    const auto& counters = BattleStatisticsManager::BattleStats();
    // Each pair is victim, then killer. The player kills twice, dies, and then kills three times;
    // the kill by unit 2 in between does not break his series, so the record is 3.
    for (const auto& [victim, killer] : {std::pair{3, 1}, {3, 1}, {1, 3}, {3, 1}, {3, 2}, {3, 1}, {3, 1}})
        Dispatcher::Send(EventId::TankKilled, EventInfo_II(victim, killer));
    for (const int taker : {1, 2})
        Dispatcher::Send(EventId::ItemTaken, EventInfo_III(static_cast<int>(BonusType::Health), 50, taker));
    EXPECT_EQ(counters.At("MaxKillsInARowPerBattle"), 3);
    EXPECT_EQ(counters.At("EarnedHeals"), 1);

    // A battle that breaks off gives place 100 and does not count as properly ended.
    Dispatcher::Send(EventId::TroubleDisconnect);
    EXPECT_EQ(StatTable::MyVehicleRank(), 100);
    EXPECT_EQ(counters.At("ProperEndBattle"), 0);

    Join(2, 0, {5, 0, 0});
    BattleController::GameStat()->At(2)->score = 10;
    BattleController::SetBattleAccomplished(true);
    Dispatcher::Send(EventId::TankOutOfTime, EventInfo_I(1));
    // In a team battle 99 stands for a draw rather than for a place. In deathmatch the real place
    // is given: second, behind unit 2 with its 10 points.
    EXPECT_EQ(StatTable::MyVehicleRank(), 99) << "a draw of the teams";
    Play(GameMode::Deathmatch);
    Dispatcher::Send(EventId::TankOutOfTime, EventInfo_I(1));
    EXPECT_EQ(StatTable::MyVehicleRank(), 2);
    EXPECT_TRUE(StatTable::IsEnoughPlayers());
    EXPECT_EQ(counters.At("ProperEndBattle"), 1);
}

} // namespace
