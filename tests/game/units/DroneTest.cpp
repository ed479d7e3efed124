/*
 * Launches strike drones at target units in a simulated room and checks whom they chase, when they
 * go off and what they exchange with other clients. The fixture registers the drone's options and
 * creates the player's own unit, which owns the drones launched here. A test puts its enemies down
 * first, launches a drone and runs frames until the reference to it turns false, which means the
 * drone is gone. The victims are gathered from hit events by a listener that has to exist before
 * the blast.
 */
#include "UnitsInRoom.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/drones/DroneStrategy.h"
#include "game/units/devices/drones/ExplosiveDrone.h"
#include "game/units/devices/paths/PathGraphOptimized.h"
#include "game/units/weapons/ShellHitDispatcher.h"
#include "game/units/weapons/ShellType.h"
#include "support/Solids.h"

#include <fmt/format.h>

namespace {

constexpr int STRIKE_DRONE = 9;

/// Blasts of drones that leave this client, by victim.
struct DroneHits : Tracked {
    DroneHits() { Dispatcher::Subscribe(EventId::ShellHit, BIND(Note)); }
    void Note(const EventInfo_IIIIV& hit)
    {
        // The fourth number of the event is the kind of shell and the first is the victim. Hits of
        // other shells are left out.
        if (ShellType(hit.int4) == ShellType::ExplosiveDrone)
            victims.push_back(hit.int1);
    }

    std::vector<int> victims;
};

class Drones : public UnitsInRoom {
protected:
    Drones()
    {
        // A drone is launched with nothing but its owner and this id, so the options must be
        // registered before the first launch.
        OptionsValues::consumableInfos.Set(STRIKE_DRONE, std::make_shared<ConsumableInfo>(*Json::Parse(R"({
            "id": 9, "position": 7, "name": "Strike drone", "availabilityLevel": 1, "isHidden": false, "isVip": false,
            "price": {"currency": "Gold", "value": 5}, "countToBuy": 3, "maxInBattle": 2, "firstDelay": 15,
            "reloadTime": 45, "duration": 25, "icon": "consumable_drone_strike", "target": "None",
            "prefabName": "ExplosiveDrone",
            "item": {"enabled": true, "radius": 5, "activationRadius": 2, "activationTime": 1, "context": "Target",
                     "parameter": "Armor", "value": 0.9},
            "effects": [{"parameter": "Armor", "modifier": "Fixed", "value": 40},
                        {"parameter": "Speed", "modifier": "Fixed", "value": 7}]})")));
        SceneObject::Create("Hits")->Add<ShellHitDispatcher>();
        me = CreateOwn();
    }
    // The options are static and outlive the fixture, so the entry is taken out again.
    ~Drones() override { OptionsValues::consumableInfos.Remove(STRIKE_DRONE); }

    Ref<ExplosiveDrone> LaunchStrikeDrone(Vector3 at) const
    {
        // The owner's id comes first and the consumable's second, the same order as in the data of
        // another player's drone below.
        return NetworkedObject::Create("Lumbrook/ExplosiveDrone", at, NO_ROTATION, {me->PlayerId(), STRIKE_DRONE})
            ->Get<ExplosiveDrone>();
    }

    /// Steps frames of the rate until the drone has gone off, or 20 s have passed, and gives the seconds it took.
    static double FlyAtRate(const Ref<ExplosiveDrone>& drone, double framesASecond)
    {
        const double start = Time::PreciseNow();
        // A result of about 20 seconds means the drone did not go off, so callers must check the
        // drone as well as the time.
        while (drone && Time::PreciseNow() - start < 20) {
            // The length holds for the next frame only, so it is set again before each one.
            Time::SetNextFrameLength(1 / framesASecond);
            RunFrames();
        }
        return Time::PreciseNow() - start;
    }

    Ref<DummyUnit> Enemy(int id, Vector3 at)
    {
        const auto record = Record(1);
        // Each enemy needs an id of its own, since the hits name their victims by it.
        record->playerId = id;
        const auto unit = NetworkedObject::CreateForRoom("Units/Target", at, NO_ROTATION, {record})->Get<DummyUnit>();
        unit->Object().SetPosition(at);
        // The physics body gets the position too, so that it and the scene object agree from the
        // start.
        unit->Object().Get<PhysicsBody>()->SetPosition(at);
        // A unit's layers are set by the battle, which this room has not got.
        unit->Object().Find("Body")->SetLayer(Layers::Find("Enemy"));
        return unit;
    }

    /// Waypoints 3 m apart and 2.2 m over the ground from the origin along z, as the maps have them.
    static void LayWaypoints(int count)
    {
        // The text begins with the count. Each waypoint then takes two lines: its position and
        // properties, then the number of its neighbours and their indices. Of six, the first links
        // to 1, the last to 4 and the others to both sides. The count must be at least 2, because
        // the first always links to waypoint 1.
        std::string text = fmt::format("{}\n", count);
        for (int i = 0; i < count; ++i) {
            text += fmt::format("0,2.2,{},1.6,False\n", 3 * i);
            text += i == 0           ? "1,1\n"
                    : i == count - 1 ? fmt::format("1,{}\n", i - 1)
                                     : fmt::format("2,{},{}\n", i - 1, i + 1);
        }
        const auto graph = SceneObject::Create("Graph Map");
        graph->SetTag("Graph Map");
        graph->Add<PathGraphOptimized>()->Read(text);
    }

    Ref<DummyUnit> me;
};

TEST_F(Drones, AStrikeDroneFliesAtTheNearestEnemyAndBlowsUpBesideHim)
{
    Enemy(900, {0, 0, 14});
    Enemy(901, {0, 0, 40});
    DroneHits hits;
    const auto drone = LaunchStrikeDrone({0, 1, 0});
    RunSeconds(1);
    EXPECT_LT(drone->Object().Position().z, 2.5f)
        << "it rises from its throw in its second of appearing, and chases nobody";
    EXPECT_TRUE(RunUntil([&] { return !drone; }, 10)) << "it reaches the nearer enemy long before its 25 s are out";
    // The hit may arrive some frames after the drone is gone. The exact comparison also rules out
    // a second hit and one on the farther enemy.
    RunSeconds(0.5f);
    EXPECT_EQ(hits.victims, std::vector{900});
}

TEST_F(Drones, TheMastersDroneTellsEveryCopyWhomItChasesAndCanCallOnOnePlayer)
{
    Enemy(900, {0, 0, 40});
    const auto drone = LaunchStrikeDrone({0, 1, 0});
    const std::string view = std::to_string(drone->NetworkView()->ViewId());
    RunSeconds(1.5f);
    const Lines heard = other.Take();
    EXPECT_TRUE(std::ranges::count(heard, "call " + view + " SetMoveTarget[900, False] by 1") > 1)
        << "a strike drone's master names its target every frame";

    const auto strategy = drone->Object().GetInChildren<DroneStrategy>();
    // The first call goes to the other player and shows up in his log. The second is addressed to
    // the own player and must not, so one line is found and not two.
    strategy->RemoteCall(other->LocalPlayer()->Actor(), DroneStrategy::RPC_SET_MOVE_TARGET, 901, true);
    strategy->RemoteCall(me->PlayerId(), DroneStrategy::RPC_SET_MOVE_TARGET, 901, true);
    RunFrames();
    EXPECT_EQ(std::ranges::count(other.Take(), "call " + view + " SetMoveTarget[901, True] by 1"), 1)
        << "his own player's call runs here alone";
}

TEST_F(Drones, AStrikeDroneThatComesOverItsEnemyOnTheWaypointsGoesDownToHimAndOff)
{
    // The last waypoint is 2.2 m up, so it arrives above him: there it must not stop short of going off.
    Floor()->Object().SetLayer(Layers::Find("Terrain"));
    // Six waypoints end at z = 15. They are 2.2 m up and the drone's activationRadius is 2, so
    // keeping to their height could leave it just out of reach.
    LayWaypoints(6);
    const struct {
        const char* why;
        Vector3 enemyAt;
        double framesASecond;
    } cases[] = {
        {"under a waypoint", {0, 0, 15}, 60},
        {"beside the way", {1, 0, 15}, 60},
        {"beyond its end", {0, 0, 16}, 60},
        {"beside the way, at 15 frames a second", {1, 0, 15}, 15},
    };
    int enemyId = 900;
    for (const auto& [why, enemyAt, framesASecond] : cases) {
        // A new id for each case keeps a late hit from an earlier one from passing for this one.
        const auto enemy = Enemy(++enemyId, enemyAt);
        DroneHits hits;
        const auto drone = LaunchStrikeDrone({0, 1, 0});
        FlyAtRate(drone, framesASecond);
        EXPECT_FALSE(drone) << why << ": it hovers by him";
        RunSeconds(0.5f);
        EXPECT_EQ(hits.victims, std::vector{enemyId}) << why;
        // A drone or an enemy left over would disturb the next case, so both are removed at once.
        if (drone)
            drone->Object().DestroyNow();
        enemy->Object().DestroyNow();
        RunFrames();
    }
}

TEST_F(Drones, AStrikeDroneTakesAsLongToReachItsEnemyAtAnyFrameRate)
{
    // Each rate gets a drone and an enemy of its own, far from the others.
    const struct {
        double framesASecond;
        Vector3 at;
        int enemyId;
    } rates[] = {{60, {0, 0, 0}, 900}, {15, {200, 0, 0}, 901}, {10, {400, 0, 0}, 902}};
    std::vector<double> seconds;
    for (const auto& [framesASecond, at, enemyId] : rates) {
        // Each enemy stands 14 m ahead of its own drone, and the pairs are 200 m apart, so the
        // nearest enemy is the right one.
        Enemy(enemyId, at + Vector3(0, 0, 14));
        const auto drone = LaunchStrikeDrone(at + Vector3(0, 1, 0));
        seconds.push_back(FlyAtRate(drone, framesASecond));
        // Without a blast the time would only be the limit of the wait, and comparing it would
        // mean nothing.
        ASSERT_FALSE(drone) << framesASecond << " frames a second: it never got there";
    }
    for (std::size_t i = 1; i < seconds.size(); ++i)
        EXPECT_NEAR(seconds[i], seconds[0], 0.2) << rates[i].framesASecond << " frames a second against 60";
}

TEST_F(Drones, AnotherPlayersDroneShowsHisStatesAQuarterOfASecondLate)
{
    const int viewId = other.Create("Lumbrook/ExplosiveDrone", false, {1234, STRIKE_DRONE});
    RunFrames(2);
    const auto copy = NetworkedObject::Find(viewId)->Object().Get<ExplosiveDrone>();
    const Vector3 none{0, 0, 0};

    const double now = Realtime::NetworkTime();
    // What is shown lies a quarter of a second back, and the newest state is already half a second
    // old. With nothing after it to move towards, the copy takes that state as it is.
    other.SendState(viewId, {Vector3(0, 2, 10), none, none}, now - 1);
    other.SendState(viewId, {Vector3(0, 2, 12), none, none}, now - 0.5);
    RunFrames(2);
    EXPECT_LT(glm::distance(copy->Object().Position(), Vector3(0, 2, 12)), 0.1f)
        << "the newest is older: it jumps there";

    const double later = Realtime::NetworkTime();
    // This state is stamped ahead of the clock, so the time shown falls between it and the one at
    // z = 12.
    other.SendState(viewId, {Vector3(0, 2, 20), none, none}, later + 0.25);
    RunFrames(1);
    const double shown = Realtime::NetworkTime() - Drone::INTERPOLATE_BACKTIME;
    // The way from 12 to 20 is shared out by time. Leaving out the few frames between the two
    // clock readings, 0.25 of 0.75 seconds have passed, so z is about 12 + 8 / 3 = 14.7.
    const float expected = 12 + 8 * static_cast<float>((shown - (now - 0.5)) / (later + 0.25 - (now - 0.5)));
    EXPECT_NEAR(copy->Object().Position().z, expected, 0.3f) << "between the two states that enclose that time";
}

} // namespace
