/*
 * Loads a whole game level and tests physics and navigation together on it. Some tests steer a
 * body by hand, frame by frame, as a player would; others send navigation agents to and fro and
 * watch them for overlaps, delays and missed goals. The walks are long and partly random, but
 * their seeds are fixed, so a failure can be run again. One test plays the same world in two
 * processes and compares a written record of contacts and places.
 */
#include "engine/content/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"
#include "support/Solids.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace engine;

namespace {

// Each test gets a fresh fixture and so its own copy of the level, spawned before the test's body
// runs.
class Depot : public testing::Test {
protected:
    static constexpr float SPRINT = 5;

    /// One frame of a player's soldier who wants this horizontal velocity.
    static void Stride(PhysicsBody& figure, Vector3 velocity)
    {
        const float rise = figure.Velocity().y;
        // The ray starts 1 m above the feet and is 1.2 m long, so ground up to 0.2 m below them
        // counts. That keeps a figure grounded as it walks down a slope.
        const bool grounded = Physics::Raycast(figure.Object().Position() + Axis::UP, Axis::DOWN, 1.2f).has_value();
        // On the ground the wanted velocity replaces the horizontal part and the vertical speed
        // stays. In the air the figure keeps its horizontal course, and a rise of 2 is turned into
        // -2, so that it can't fly off the top of a ramp.
        figure.SetVelocity(grounded ? WithY(velocity, rise) : WithY(figure.Velocity(), -std::abs(rise)));
        // The height is held only for a figure that stands on ground, wants no movement and has
        // little vertical speed. Otherwise gravity would make it creep down a slope; held in the
        // air, it would hang there.
        figure.SetHeightFrozen(grounded && velocity == Vector3() && std::abs(rise) <= 0.8f);
        RunFrames();
    }

    static void Stride(PhysicsBody& figure, Vector3 velocity, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            Stride(figure, velocity);
    }

    static bool IsInSomething(Vector3 feet, float radius)
    {
        // The sphere sits 0.9 m above the feet, so a radius of 0.2 tests heights from 0.7 to 1.1
        // m. Only the Default layer is asked, which leaves out what lies on the Terrain layer.
        return !Physics::FindInSphere(feet + Axis::UP * 0.9f, radius, Layers::Mask({"Default"})).empty();
    }

    /// Five at each end of the map, who head for the other.
    static std::vector<Ref<NavigationAgent>> SendTenAcross()
    {
        std::vector<Ref<NavigationAgent>> agents;
        for (int index = 0; index < 10; ++index) {
            const auto agent = FigureAt(Start(index))->Object().Add<NavigationAgent>();
            agent->SetRadius(0.35f);
            // Each agent has a number of its own, 1 to 10, so no two that meet are of equal
            // priority.
            agent->SetAvoidancePriority(1 + index);
            // The function returns a value, so gtest's ASSERT macros can't be used in it; a
            // refused order is reported and the rest still set out.
            EXPECT_TRUE(agent->SetDestination(-Start(index)));
            agents.push_back(agent);
        }
        return agents;
    }

    // Integer division puts two indices on each x: 0 starts at (-4, 0, -42), 1 at (-4, 0, 42) and
    // 9 at (4, 0, 42). Negating a start gives another's start, so the goal of 0 is where 9 sets
    // out.
    static Vector3 Start(int index) { return {index / 2 * 2 - 4, 0, index % 2 ? 42 : -42}; }

    const Ref<SceneObject> level = Resources::Spawn("Levels/Level_Lumbrook_1");
};

} // namespace

TEST_F(Depot, EveryWalkablePlaceHasTerrainBelowAndAWayToTheOrigin)
{
    // The origin is the goal of each path below, so it must be on the mesh itself.
    ASSERT_TRUE(Navigation::NearestPoint({}, 0.2f));
    int points = 0;
    for (float x = -50; x <= 50; x += 2) {
        for (float z = -50; z <= 50; z += 2) {
            const auto point = Navigation::NearestPoint({x, 1, z}, 2);
            if (!point)
                continue;
            SCOPED_TRACE(fmt::format("at {}, {}", x, z));
            ++points;
            // From 1 m above the point, the ray reaches 16 m below it.
            EXPECT_TRUE(Physics::Raycast(*point + Axis::UP, Axis::DOWN, 17, Layers::Mask({"Terrain"})));
            EXPECT_FALSE(Navigation::FindPath(*point, {}).empty());
            EXPECT_FALSE(IsInSomething(*point, 0.2f));
        }
    }
    // The grid has 51 by 51 places, 2601 in all. Without this count, a level with hardly any mesh
    // would pass the loop unchecked.
    EXPECT_GT(points, 2000);
    for (const Vector3& place : {Vector3(26, 0, -27), Vector3(-21, 0, 0), Vector3(-9, 1.5f, 0)})
        EXPECT_TRUE(Navigation::NearestPoint(place, 0.3f)) << "houses, warehouses and docks can be entered";
}

TEST_F(Depot, ASoldierClimbsARampStandsOnItAndComesDown)
{
    const auto figure = FigureAt({-9.5f, 0, -11});
    // At 60 frames a second this is 5.5 m, from z -11 to about -5.5. The ramp rises 0.3 per metre
    // from z -8, which makes the height there about 0.75.
    Stride(*figure, {0, 0, 2}, 165);
    Stride(*figure, {}, 30);
    const Vector3 halfway = figure->Position();
    EXPECT_NEAR(halfway.y, (halfway.z + 8) * 0.3f, 0.05);
    EXPECT_GT(halfway.y, 0.5);
    // A long stand shows up even a slow creep down the slope.
    Stride(*figure, {}, 600);
    EXPECT_LT(Distance(figure->Position(), halfway), 0.01);

    // Another 6 m or so lead past the ramp's top, which is 1.5 m high, and the 300 frames after
    // that lead down the far side.
    Stride(*figure, {0, 0, 2}, 180);
    EXPECT_NEAR(figure->Position().y, 1.5, 0.02);
    Stride(*figure, {0, 0, 2}, 300);
    EXPECT_NEAR(figure->Position().y, 0, 0.02);
    EXPECT_GT(figure->Position().z, 8);
    EXPECT_NEAR(figure->Position().x, -9.5, 0.1);
}

TEST_F(Depot, ASoldierWhoSprintsBlindlyNeitherSinksNorPassesThroughAnything)
{
    std::mt19937 chance(3);
    const auto figure = FigureAt({});
    float travelled = 0;
    for (int leg = 0; leg < 60; ++leg) {
        const Vector3 velocity = Euler(0, chance() % 360, 0) * Axis::FORWARD * SPRINT;
        for (int frame = 0; frame < 300; ++frame) {
            const Vector3 before = figure->Position();
            Stride(*figure, velocity);
            const Vector3 feet = figure->Position();
            // Counts the way really covered, so time spent pushing against a wall adds next to
            // nothing.
            travelled += Distance(before, feet);
            ASSERT_GT(feet.y, -0.1f);
            ASSERT_LT(std::max(std::abs(feet.x), std::abs(feet.z)), 50);
            // The radius is smaller than a figure's, so leaning against a wall passes and sinking
            // into it fails.
            ASSERT_FALSE(IsInSomething(feet, 0.2f)) << feet.x << ", " << feet.z;
        }
    }
    // At 60 frames a second, 18,000 frames of sprinting would make 1500 m in the open. A soldier
    // caught somewhere early on would fall short of 500.
    EXPECT_GT(travelled, 500);
}

TEST_F(Depot, TenAgentsCrossItRoundTheObstaclesAndEachOther)
{
    const auto agents = SendTenAcross();
    float closest = INFINITE;
    // The condition does the checking as well: whenever it is evaluated, it tests each agent for
    // overlaps and updates the smallest distance between two.
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto& agent : agents) {
                EXPECT_FALSE(IsInSomething(agent->Object().Position(), 0.2f));
                for (const auto& other : agents) {
                    if (other != agent)
                        closest = std::min(closest, Distance(agent->Object().Position(), other->Object().Position()));
                }
            }
            return std::ranges::none_of(agents, [](const auto& agent) { return agent->HasPath(); });
        },
        40));
    // Two agents of radius 0.35 touch at 0.7 m between centres, so this lets them press into each
    // other by less than 0.1 m.
    EXPECT_GT(closest, 0.6);
    // Having no path left doesn't prove an arrival, so the places are compared with the goals.
    for (int index = 0; index < 10; ++index)
        EXPECT_LT(Distance(agents[index]->Object().Position(), -Start(index)), 1);
}

TEST_F(Depot, TheSameSeedGivesTheSameContactsAndPlacesWhereverThingsLieInMemory)
{
    // Writes each contact as "own name>other's name" into a diary shared by all the balls, so the
    // order in which contacts are reported becomes part of the result.
    struct Diarist : Component, ContactListener {
        void OnTriggerEntered(Collider& other) override { *diary += Object().Name() + ">" + other.Object().Name(); }
        void OnCollisionStarted(const Collision& collision) override { OnTriggerEntered(*collision.other); }
        std::string* diary = nullptr;
    };

    const auto play = [](unsigned heapSeed) {
        // The two generators are kept apart: the first drives the play and has the same seed in
        // both runs, while the second shapes only the heap.
        std::mt19937 chance(5), heapChance(heapSeed);
        std::vector<std::string> litter(20'000);
        for (std::string& piece : litter)
            piece.resize(heapChance() % 900);
        // Freeing half of the strings in shuffled order leaves holes all over the heap, so that
        // later objects get other addresses, in another order, than in the twin. The other half
        // stays allocated until the play ends.
        std::ranges::shuffle(litter, heapChance);
        litter.resize(litter.size() / 2);

        std::string diary;
        const auto agents = SendTenAcross();
        std::vector<Ref<PhysicsBody>> balls;
        for (int index = 0; index < 8; ++index) {
            balls.push_back(BallAt({index % 2 * 0.3f, 1 + index * 1.1f, index % 3 * 0.2f}, std::to_string(index)));
            balls.back()->Object().Add<Diarist>()->diary = &diary;
            // A trigger box on each ball, wider than the ball's place in the pile, adds trigger
            // contacts to the collisions.
            BoxAt(balls.back()->Position(), Vector3(1.2f), &balls.back()->Object())->SetTrigger(true);
        }
        for (int step = 0; step < 10'000; ++step) {
            // The ball is drawn on each step, though used on one in twenty, and is thrown back
            // towards the middle: at x 4 it gets a speed of -2.
            if (const auto& ball = balls[chance() % balls.size()]; step % 20 == 0)
                ball->SetVelocity(WithY(ball->Position() * -0.5f, 3));
            // A new goal is drawn only on arrival, so a single arrival at another step shifts all
            // later draws and shows up in the diary. Braces fix the order of the draws, x before
            // z.
            if (const auto& agent = agents[step % agents.size()]; !agent->HasPath())
                agent->SetDestination({chance() % 40 - 20.f, 0, chance() % 40 - 20.f});
            // The frame length is set by hand to one physics step, so the computer's speed has no
            // part in the outcome.
            Time::SetNextFrameLength(Time::PHYSICS_STEP);
            RunFrames();
        }
        for (const auto& body : Scenes::FindAll<PhysicsBody>())
            diary += fmt::format(" {} {} {}", body->Position().x, body->Position().y, body->Position().z);
        return diary;
    };

    // The twin starts from the same world, in a process of its own.
    const TemporaryFolder folder;
    const auto twinsDiary = folder.Path() / "diary";
    EXPECT_EXIT((std::ofstream(twinsDiary) << play(1), std::_Exit(0)), testing::ExitedWithCode(0), "");
    const std::string diary = play(2);
    EXPECT_GT(diary.size(), 2000);
    // Comparing within EXPECT_TRUE keeps a failure from printing both long diaries.
    EXPECT_TRUE(diary == std::string(std::istreambuf_iterator<char>(std::ifstream(twinsDiary).rdbuf()), {}));
}

TEST_F(Depot, AgentsWhoCrowdThroughDoorwaysAndRoundBystandersNeverGetStuck)
{
    std::mt19937 chance(7);
    // Draws x from 18 to 33.9 and z from -35 to -17.1, then takes the nearest point of the mesh.
    // With none within 5 m, value() throws and the test fails.
    const auto nearTheHouse = [&] {
        return Navigation::NearestPoint({18 + chance() % 160 / 10.f, 0, -35 + chance() % 180 / 10.f}, 5).value();
    };
    for (const Vector3& place : {Vector3(30.8f, 1, -20.3f), Vector3(26, 1, -27), Vector3(23, 1, -33)})
        ObjectAt(place)->Add<NavigationObstacle>()->SetCapsule(0.35f);

    const auto agents = SendTenAcross();
    std::vector<float> sentAt(agents.size());
    for (const auto& agent : agents)
        agent->PlaceAt(nearTheHouse());
    // At 60 frames a second this is three minutes.
    for (int frame = 0; frame < 60 * 180; ++frame) {
        for (size_t index = 0; index < agents.size(); ++index) {
            if (!agents[index]->HasPath()) {
                ASSERT_TRUE(agents[index]->SetDestination(nearTheHouse()));
                // The clock starts anew with each order, before the check below reads it, so the
                // 25 seconds apply to a single trip.
                sentAt[index] = Time::Now();
            }
            const Vector3 position = agents[index]->Object().Position();
            ASSERT_LT(Time::Now() - sentAt[index], 25) << "at " << position.x << ", " << position.z;
        }
        RunFrames();
    }
}
