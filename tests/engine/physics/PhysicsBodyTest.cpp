/*
 * Lets small scenes run for seconds or frames and compares where the bodies end up with figures
 * worked out from their sizes, speeds and forces. Each test builds its scene from the support
 * helpers, changes a body or its colliders, and then lets time pass before it looks. The expected
 * numbers rest on a physics step of 0.02 seconds.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PhysicsBody, RestsOnItsChildrensCollidersAndFallsWhenTheFloorGoes)
{
    const auto floor = Floor();
    const auto table = ObjectAt({0, 3, 0});
    // The base's underside lies 1.5 below the table's origin, so the table rests at 1.5. With the
    // base disabled, the box at the origin carries it, and its underside is 0.5 below.
    const auto base = BoxAt({0, 2, 0}, {2, 1, 2}, table);
    BoxAt({0, 3, 0}, {2, 1, 2}, table);
    // Three below the table, this box would hold it at 3.5 if it were solid; a trigger bears
    // nothing.
    BoxAt({0, 0, 0}, Vector3(1), table)->SetTrigger(true);
    const auto body = table->Add<PhysicsBody>();

    RunSeconds(5);
    EXPECT_NEAR(table->Position().y, 1.5, 0.02);
    EXPECT_EQ(body->Velocity(), Vector3()) << "it has come to rest";
    base->SetEnabled(false);
    RunSeconds(5);
    EXPECT_NEAR(table->Position().y, 0.5, 0.02);

    body->SetKinematic(true);
    floor->SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(table->Position().y, 0.5, 0.02);
    floor->SetEnabled(true);
    body->SetKinematic(false);
    // The body settles again first, so the loss of the floor has to set a resting body moving.
    RunSeconds(5);
    floor->Object().Destroy();
    RunSeconds(1);
    EXPECT_LT(table->Position().y, -3);
}

TEST(PhysicsBody, ForcesAddUpForOneStepAndDragSlowsIt)
{
    const auto ball = BallAt({});
    ball->SetGravity(false);
    ball->SetMass(2);
    ball->AddForce({100, 0, 0});
    ball->AddForce({100, 0, 0});
    ball->AddAcceleration({0, 0, 50});
    ball->SetAngularDrag(0);
    ball->SetAngularVelocity({0, glm::radians(90.f), 0});
    // Two forces of 100 on a mass of 2 give 100 * 0.02 = 2 along x, and the acceleration gives 50
    // * 0.02 = 1 along z whatever the mass. If they lasted longer than one step, the speed would
    // go on growing.
    RunSeconds(1);
    EXPECT_LT(Distance(ball->Velocity(), {2, 0, 1}), 1e-4);
    EXPECT_NEAR(ball->Object().EulerAngles().y, 90, 2);

    ball->SetDrag(1);
    RunSeconds(1);
    EXPECT_NEAR(ball->Velocity().x, 2 * std::exp(-1), 0.03);
}

TEST(PhysicsBody, TipsOverItsCentreOfMassUnlessKeptUpright)
{
    Floor();
    for (const bool upright : {false, true}) {
        const auto figure = FigureAt({upright ? 5 : -5, 0, 0});
        figure->SetKeptUpright(upright);
        figure->SetCenterOfMass({0.2f, 1.3f, 0});
        RunSeconds(3);
        EXPECT_NEAR(figure->Object().Up().y, upright ? 1 : 0, 0.05);
    }
}

TEST(PhysicsBody, EachColliderMeetsWhatItsOwnLayerDoes)
{
    Floor();
    const auto figure = FigureAt({});
    const auto bumper = BoxAt({0, 0, 0}, Vector3(2), &figure->Object());
    bumper->Object().SetLayer(Layers::Find("TankBumper"));
    RunSeconds(1);
    EXPECT_NEAR(figure->Position().y, 0, 0.01) << "the bumper hangs in the floor";

    // The near face stands at 3.5 and the figure's own bumper reaches 1 ahead of it, hence the
    // stop at 2.5.
    BoxAt({4, 0, 0}, {1, 4, 4})->Object().SetLayer(Layers::Find("TankBumper"));
    for (int frame = 0; frame < 180; ++frame) {
        figure->SetVelocity({2, 0, 0});
        RunFrames();
    }
    EXPECT_NEAR(figure->Position().x, 2.5, 0.05) << "another bumper stops it";

    figure->Object().SetLayer(Layers::Find("ParallelWorld"));
    RunSeconds(2);
    EXPECT_LT(figure->Position().y, -5);
}

TEST(PhysicsBody, ContinuousDetectionStopsAFastBodyAtAThinWall)
{
    BoxAt({0, 0, 11}, {20, 20, 0.1f});
    for (const bool continuous : {false, true}) {
        const auto ball = BallAt({continuous ? 5 : -5, 0, 0});
        ball->Object().Get<SphereCollider>()->SetRadius(0.06f);
        ball->SetContinuous(continuous);
        // At 2 units a step the ball goes from 10 to 12, so no step ends with it touching the wall
        // at 11.
        ball->SetVelocity({0, 0, 100});
        RunSeconds(0.5f);
        EXPECT_EQ(ball->Position().z < 11, continuous);
    }
}

TEST(PhysicsBody, AnInterpolatedObjectMovesEvenlyAlsoWhileTheGameTurnsIt)
{
    const auto ball = BallAt({});
    ball->SetGravity(false);
    ball->SetInterpolated(true);
    ball->SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball->Object().Position().x;
        // Turning the object must not upset the interpolation of its position, whereas setting the
        // position below has to take effect at once instead of gliding there.
        ball->Object().SetEulerAngles({0, frame, 0});
        RunFrames();
        EXPECT_NEAR(ball->Object().Position().x - before, 6 * Time::FIXED_FRAME, 1e-3);
    }

    ball->Object().SetPosition({0, 50, 0});
    RunFrames();
    EXPECT_LT(Distance(ball->Object().Position(), {0, 50, 0}), 0.2);
}

TEST(PhysicsBody, ABodyUnderAnotherFallsOnItsOwn)
{
    const auto weapon = BallAt({0, 0, 5});
    const auto soldier = BallAt({});
    weapon->Object().SetParent(&soldier->Object());
    soldier->SetVelocity({3, 0, 0});
    RunSeconds(1);
    // Were the weapon carried along by its parent, it would have drifted to 3 with the soldier.
    EXPECT_NEAR(weapon->Object().Position().x, 0, 1e-3);
    EXPECT_NEAR(weapon->Object().Position().y, soldier->Object().Position().y, 1e-3);
}
