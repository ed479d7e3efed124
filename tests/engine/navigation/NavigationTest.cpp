/*
 * Tests path finding and agents on a small yard made of a floor, a wall and an island that no path
 * reaches. Each test gets its own yard, which builds its solids first and its navigation ground
 * last. Paths are checked on their own, then through agents that walk them, with a shared helper
 * that runs frames until an agent has no path left. Since a path also ends when it is dropped or
 * cleared, the tests look at the agent's place as well.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationGround.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/ContactListener.h"
#include "support/Frames.h"
#include "support/Solids.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A floor with a wall across it at z 0 that leaves a gap at each end, and an island off to the east.
class NavigationYard : public testing::Test {
protected:
    // Its ground spans x 35 to 45, with its top at height 0 like the agents' starting places.
    static constexpr Vector3 ISLAND{40, 0, 0};

    NavigationYard()
    {
        Floor(yard);
        // The wall spans x -10 to 10 and is 0.5 m thick, so its faces are at z -0.25 and 0.25.
        BoxAt({0, 1, 0}, {20, 2, 0.5f}, yard);
        BoxAt(ISLAND + Axis::DOWN, {10, 2, 10}, yard);
        // Comes after the boxes, which are children of the yard, so that they are there when the
        // ground is added.
        yard->Add<NavigationGround>();
    }

    static Ref<NavigationAgent> AgentAt(Vector3 position) { return ObjectAt(position)->Add<NavigationAgent>(); }

    static bool Arrives(const Ref<NavigationAgent>& agent, const std::function<void()>& eachFrame = [] {})
    {
        // The comma runs the caller's checks before it asks for the path, so they also run on the
        // frame of arrival, when the path is already gone. After 15 seconds it gives up and
        // returns false.
        return RunUntil([&] { return eachFrame(), !agent->HasPath(); }, 15);
    }

    const Ref<SceneObject> yard = ObjectAt({});
};

} // namespace

TEST_F(NavigationYard, PathsLeadRoundWallsAndNotOverGaps)
{
    const auto path = Navigation::FindPath({2, 1, -5}, {2, 0, 5}, Navigation::AreaMask("Walkable"));
    // The least a way round the wall can have is the start, two corners at the wall's end and the
    // goal.
    ASSERT_GE(path.size(), 4);
    EXPECT_LT(Distance(path.front(), {2, 0, -5}), 0.2);
    // From x 2 the east end is nearer, 8 m against 12. The expected corner is 0.5 m clear of the
    // wall's end both ways: 10 + 0.5 and -(0.25 + 0.5).
    EXPECT_LT(Distance(path[1], {10.5f, 0, -0.75f}), 0.7);
    EXPECT_LT(Distance(path.back(), {2, 0, 5}), 0.2);

    EXPECT_TRUE(Navigation::FindPath({2, 0, -5}, ISLAND).empty());
    EXPECT_TRUE(Navigation::FindPath({2, 0, -5}, {0, 0, 500}).empty());
    EXPECT_TRUE(Navigation::FindPath({2, 0, -5}, {2, 0, 5}, Navigation::AreaMask("Lava")).empty());
    EXPECT_TRUE(Navigation::NearestPoint({0, 1.9f, -10}, 2));
    EXPECT_FALSE(Navigation::NearestPoint({21, 1.9f, -10}, 2)) << "the distance is a ball's, not a box's";
}

TEST_F(NavigationYard, AnAgentWalksItsPathWithoutTurningWhateverItsBodyWouldDo)
{
    const auto body = FigureAt({2, 1, -5});
    const auto agent = body->Object().Add<NavigationAgent>();
    // An agent that is an obstacle itself must not try to steer round its own footprint.
    body->Object().Add<NavigationObstacle>();
    ASSERT_TRUE(agent->SetDestination({2, 0, 5}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->IsPathPending());

    agent->SetStopped(true);
    // Even a stopped agent holds its body: at this speed a free one would be 9 m away after the
    // second.
    body->SetVelocity({9, 0, 0});
    RunSeconds(1);
    EXPECT_LT(Distance(body->Object().Position(), {2, 0, -5}), 0.01);
    agent->SetStopped(false);

    Vector3 lastNext;
    EXPECT_TRUE(Arrives(agent, [&] {
        // The corners are read only while there is a path, because at() throws on an empty list,
        // and this also runs on the frame of arrival.
        if (const auto corners = agent->PathCorners(); agent->HasPath()) {
            EXPECT_LT(Distance(corners.at(0), body->Object().Position()), 0.2);
            lastNext = corners.at(1);
        }
    }));
    EXPECT_LT(Distance(lastNext, {2, 0, 5}), 0.2);
    EXPECT_LT(Distance(body->Object().Position(), {2, 0, 5}), 0.01);
    EXPECT_EQ(body->Object().Rotation(), NO_ROTATION);

    agent->SetEnabled(false);
    body->SetVelocity({0, 0, 9});
    // From z 5, 0.3 seconds at speed 9 lead to about 7.7 unless the agent still holds the body.
    RunSeconds(0.3f);
    EXPECT_GT(body->Object().Position().z, 6) << "the body is free again";
}

TEST_F(NavigationYard, TheCornersJustAheadAreTheFirstOfTheWholeWayAsTheAgentWalks)
{
    const auto agent = FigureAt({2, 1, -5})->Object().Add<NavigationAgent>();
    ASSERT_TRUE(agent->SetDestination({2, 0, 5}));
    ASSERT_GE(agent->PathCorners().size(), 4) << "round the wall and back";

    const auto startsTheWay = [](const std::vector<Vector3>& part, const std::vector<Vector3>& whole, size_t ahead) {
        // The first corner is the agent's own place, so asking for 1 ahead gives two points. Of a
        // way of four corners, 3 ahead gives all four and 5 ahead gives no more.
        return part.size() == std::min(whole.size(), ahead + 1) && std::equal(part.begin(), part.end(), whole.begin());
    };
    EXPECT_TRUE(Arrives(agent, [&] {
        // Asked before and after the whole way, so that one kept from the frame before would show.
        const auto next = agent->PathCorners(1);
        const auto whole = agent->PathCorners();
        EXPECT_TRUE(startsTheWay(next, whole, 1));
        for (size_t ahead : {1, 2, 3, 5})
            EXPECT_TRUE(startsTheWay(agent->PathCorners(static_cast<int>(ahead)), whole, ahead)) << ahead;
    }));
    EXPECT_TRUE(agent->PathCorners(1).empty()) << "arrived";
}

TEST_F(NavigationYard, AnAgentFindsItsPathAgainWhenItIsMoved)
{
    const auto agent = AgentAt({0, 0, 10});
    agent->SetDestination({0, 0, 5});
    // The agent is now across the wall from its goal, so the straight path it was given no longer
    // serves.
    agent->Object().SetPosition({0, 0, -5});
    EXPECT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->Object().Position(), {0, 0, 5}), 0.01);

    agent->SetDestination({0, 0, 15});
    // No way leads from the island to the goal, so the order is dropped instead of being kept for
    // later.
    agent->Object().SetPosition(ISLAND);
    RunFrames();
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationYard, OrdersThatCannotBeFollowedDoNothing)
{
    const CapturedLog log;
    const auto agent = AgentAt({0, 0, 100});
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent->PlaceAt({0, 0, 10}));
    EXPECT_FALSE(agent->SetDestination(ISLAND));
    // The largest float is still finite, so this is refused without adding to the log count below.
    EXPECT_FALSE(agent->SetDestination(Vector3(std::numeric_limits<float>::max())));
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent->PlaceAt({INFINITE, 0, 0}));
    EXPECT_TRUE(Navigation::FindPath({}, {0, NAN, 0}).empty());
    // The three are the goal with NAN, the place with INFINITE and the path with NAN.
    EXPECT_EQ(log.Count("not finite"), 3);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->PlaceAt({5, 0, 5}));
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    agent->SetEnabled(true);
    agent->SetDestination({0, 0, 5});
    // Takes the navigation ground away under an agent that has just been sent off. It must stay at
    // z 10, where it was placed before.
    yard->DestroyNow();
    RunSeconds(1);
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_LT(Distance(agent->Object().Position(), {0, 0, 10}), 0.01);
}

TEST_F(NavigationYard, AgentsSteerRoundObstaclesThatPathsLeadThrough)
{
    for (const bool capsule : {false, true}) {
        const auto obstacle = ObjectAt({0, 1, 10})->Add<NavigationObstacle>();
        capsule ? obstacle->SetCapsule(1) : obstacle->SetBox({2, 2, 7});
        // Two points are a straight line: obstacles leave the mesh whole, and going round them is
        // left to the agent.
        EXPECT_EQ(Navigation::FindPath({-8, 0, 10}, {8, 0, 10}).size(), 2);

        const auto agent = AgentAt({-8, 0, 10});
        const auto keepsOut = [&] {
            const Vector3 position = agent->Object().Position();
            // Checks the agent's centre against the footprint grown by 0.45 m, on the plane of x
            // and z.
            EXPECT_FALSE(obstacle->WorldFootprint().Widened(0.45f).Contains({position.x, position.z}));
        };
        agent->SetDestination({8, 0, 10});
        EXPECT_TRUE(Arrives(agent, keepsOut));
        EXPECT_NEAR(agent->Object().Position().x, 8, 0.01);

        agent->SetDestination({0, 0, 10});
        EXPECT_TRUE(Arrives(agent, keepsOut));
        // Both shapes reach 1 m from the middle along x. The agent comes from x 8, so it stops on
        // the east side with its centre about 0.5 m further out.
        EXPECT_NEAR(agent->Object().Position().x, 1.5, 0.15) << "it arrives beside what stands on its goal";
        agent->Object().DestroyNow();
        obstacle->Object().DestroyNow();
    }
}

TEST_F(NavigationYard, OfTwoWhoMeetTheHigherNumberGivesWay)
{
    const auto leader = AgentAt({-8, 0, 10});
    const auto yielder = AgentAt({8, 0, 10});
    leader->SetAvoidancePriority(1);
    yielder->SetAvoidancePriority(95);
    leader->SetDestination({8, 0, 10});
    yielder->SetDestination({-8, 0, 10});
    EXPECT_TRUE(Arrives(yielder, [&] {
        // The one with the lower number must hold its line, so all the sidestepping falls to the
        // other.
        EXPECT_NEAR(leader->Object().Position().z, 10, 0.1);
        EXPECT_GT(Distance(leader->Object().Position(), yielder->Object().Position()), 0.9);
    }));
    // The first wait ends with the yielder's arrival, when the leader may still be walking.
    EXPECT_TRUE(Arrives(leader));
}

TEST_F(NavigationYard, AnAgentMayEndInItsOwnContact)
{
    // Runs the given ending on its own object from within the contact callback, while the agent is
    // being moved.
    struct Victim : Component, ContactListener {
        void OnTriggerEntered(Collider&) override { ending(Object()); }
        std::function<void(SceneObject&)> ending;
    };
    const std::pair<const char*, std::function<void(SceneObject&)>> endings[] = {
        {"destroyed", [](SceneObject& object) { object.DestroyNow(); }},
        {"switched off", [](SceneObject& object) { object.Get<NavigationAgent>()->SetEnabled(false); }},
        {"stopped and cleared",
         [](SceneObject& object) {
             object.Get<NavigationAgent>()->SetStopped(true);
             object.Get<NavigationAgent>()->ClearPath();
         }},
    };
    // The trigger's near face is at x -0.5, between the agent's start at -5 and its goal at 5.
    BoxAt({0, 1, 10}, Vector3(1))->SetTrigger(true);
    for (const auto& [why, ending] : endings) {
        const auto agent = FigureAt({-5, 0, 10})->Object().Add<NavigationAgent>();
        agent->Object().Add<Victim>()->ending = ending;
        agent->SetDestination({5, 0, 10});
        RunSeconds(3);
        // The reference can tell that its object is gone, and that is asked first, so a destroyed
        // agent is not used.
        EXPECT_TRUE(agent.IsDestroyed() || !agent->HasPath()) << why;
        if (!agent.IsDestroyed()) {
            // An agent that had ignored the ending would have no path either once it arrived at x
            // 5. The place tells the two apart.
            EXPECT_LT(agent->Object().Position().x, 1) << why;
            agent->Object().DestroyNow();
        }
    }
}
