/*
 * Checks casts and sphere searches against colliders of known place and size, with the expected
 * hits worked out by hand. Most tests query straight after building or changing the scene, without
 * running a frame, so the queries themselves have to notice what changed. Tables of cases hold the
 * geometry, and each loop puts the same questions to every row. The later tests turn to posed
 * joints, values that are not finite, and a long row of colliders.
 */
#include "engine/content/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/Frames.h"
#include "support/Solids.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(PhysicsQueries, CastsMeetEveryShapeAtItsSurfaceAndSkipItFromInside)
{
    // The scale makes the local x side 3 long, and the quarter turn lays it along z, so the box
    // reaches 1.5 along z and 1 along x. The negative scale must not turn its normals inwards.
    const auto turned = BoxAt({0, 0, 0}, {1, 1, 2});
    turned->Object().SetEulerAngles({0, 90, 0});
    turned->Object().SetLocalScale({-3, 1, 1});
    // The surface point below is the centre plus 2 * (0.6, 0.8, 0), which is why the normal is
    // that same direction.
    ObjectAt({10, 0, 0})->Add<SphereCollider>()->SetRadius(2);
    ObjectAt({20, 0, 0})->Add<CapsuleCollider>()->SetHeight(4);
    ObjectAt({30, 0, 0})->Add<MeshCollider>()->SetMesh(Resources::Load<Mesh>("Meshes/Kit/RampSlope"));

    const struct {
        const char* what;
        Vector3 surface, normal;
    } cases[] = {
        {"a turned and mirrored box", {0.9f, 0, -1.5f}, Axis::BACK},
        {"a sphere", {11.2f, 1.6f, 0}, {0.6f, 0.8f, 0}},
        {"a capsule's side", {20, 1, 0.5f}, Axis::FORWARD},
        {"a capsule's tip", {20, 2, 0}, Axis::UP},
        {"a mesh", {30.5f, 0.75f, 0}, Normalized(Vector3(0, 5, -1.5f))},
    };
    for (const auto& [what, surface, normal] : cases) {
        // A radius of 0 makes the sweep a plain ray, which has to give the same point and normal
        // as the thin ball.
        for (const float radius : {0.f, 0.05f}) {
            SCOPED_TRACE(fmt::format("{}, radius {}", what, radius));
            // The direction is 7 long, yet the distance is expected in world units, so its length
            // must not scale the result. The ball's centre stops one radius short of the surface,
            // at 3 - 0.05 = 2.95.
            const auto hit = Physics::SweepSphere(surface + normal * 3.f, radius, normal * -7.f);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 3 - radius, 0.005);
            EXPECT_LT(Distance(hit->point, surface), 0.005);
            EXPECT_LT(Angle(hit->normal, normal), 1);
            // A reach of 2.9 falls short even for the ball, which needs 2.95.
            EXPECT_FALSE(Physics::SweepSphere(surface + normal * 3.f, radius, -normal, 2.9f));
            // Starts 0.02 beneath the surface and heads further in: a shape is not hit from
            // within.
            EXPECT_FALSE(Physics::SweepSphere(surface - normal * 0.02f, radius, -normal));
            EXPECT_FALSE(Physics::SweepSphere(surface + normal * 0.3f, radius, normal, -0.5f))
                << "a cast of negative length meets nothing, not even what lies behind it";
        }
    }
}

TEST(PhysicsQueries, ABallMeetsTheEdgesAndCornersThatItsCentrePassesBy)
{
    BoxAt({0, 0, 0}, Vector3(2));
    ObjectAt({10, 0, 0})->Add<MeshCollider>()->SetMesh(Resources::Load<Mesh>("Meshes/Box"));

    // A ball of 0.5 along x, 0.3 above the top edge, meets it 0.4 before the face.
    const struct {
        const char* what;
        Vector3 from;
        Vector3 point, normal;
    } cases[] = {
        {"a box's edge", {-5, 1.3f, 0}, {-1, 1, 0}, {-0.8f, 0.6f, 0}},
        {"a box's corner", {-5, 1.3f, 1.2f}, {-1, 1, 1}, Normalized(Vector3(-std::sqrt(0.12f), 0.3f, 0.2f))},
        {"a mesh's edge", {5, 0.8f, 0}, {9.5f, 0.5f, 0}, {-0.8f, 0.6f, 0}},
    };
    for (const auto& [what, from, point, normal] : cases) {
        SCOPED_TRACE(what);
        const auto hit = Physics::SweepSphere(from, 0.5f, Axis::RIGHT);
        ASSERT_TRUE(hit);
        EXPECT_LT(Distance(hit->point, point), 0.005);
        EXPECT_LT(Angle(hit->normal, normal), 1);
        // At contact the centre lies one radius from the point along the normal. For the box's
        // edge that is (-1.4, 1.3, 0), a distance of 3.6.
        EXPECT_NEAR(hit->distance, Distance(from, point + normal * 0.5f), 0.005);
    }
    // The ball's underside is at 1.05, just clear of the top at 1.
    EXPECT_FALSE(Physics::SweepSphere({-5, 1.55f, 0}, 0.5f, Axis::RIGHT)) << "it passes over the box";
}

TEST(PhysicsQueries, ASphereFindsWhatItReachesAndNotWhatOnlyItsBoundsDo)
{
    const auto turned = BoxAt({0, 0, 0}, Vector3(2));
    turned->Object().SetEulerAngles({0, 45, 0});
    const auto capsule = ObjectAt({10, 0, 0})->Add<CapsuleCollider>();
    capsule->SetHeight(4);

    // The turned box's edge stands 1.414 from its centre; the capsule's ball ends reach 2 up and 0.5 out.
    const struct {
        const char* what;
        Vector3 centre;
        float radius;
        bool found;
    } cases[] = {
        {"a box's edge, reached", {2, 0, 0}, 0.6f, true},
        {"a box's edge, missed", {2, 0, 0}, 0.55f, false},
        {"a capsule's tip, reached", {10, 2.5f, 0}, 0.55f, true},
        {"a capsule's tip, missed", {10, 2.5f, 0}, 0.45f, false},
        {"a capsule's side, reached", {10.9f, 0, 0}, 0.45f, true},
        {"a capsule's side, missed", {10.9f, 0, 0}, 0.35f, false},
    };
    for (const auto& [what, centre, radius, found] : cases)
        EXPECT_EQ(Physics::FindInSphere(centre, radius).size(), found ? 1u : 0u) << what;
}

TEST(PhysicsQueries, TheNearestAdmittedColliderIsHit)
{
    const auto ghost = BoxAt({0, 0, 2}, Vector3(1));
    const auto head = BoxAt({0, 0, 4}, Vector3(1));
    const auto wall = BoxAt({0, 0, 6}, Vector3(1));
    ghost->Object().SetLayer(Layers::Find("ParallelWorld"));
    head->SetTrigger(true);

    // The default mask leaves out the ghost's layer, but triggers count unless the rule skips
    // them.
    EXPECT_EQ(Physics::Raycast({}, Axis::FORWARD)->collider, head);
    EXPECT_EQ(Physics::Raycast({}, Axis::FORWARD, 9, Layers::ALL)->collider, ghost);
    EXPECT_EQ(Physics::CastLine({}, {0, 0, 6}, Physics::DefaultMask(), TriggerRule::Skip)->collider, wall);
    // The line ends 0.1 before the head's face at 3.5, having gone through the ghost.
    EXPECT_FALSE(Physics::CastLine({}, {0, 0, 3.4f}));
    // The sphere reaches 5.6, just into the wall's face at 5.5. It also reaches the ghost, which
    // the mask keeps out.
    EXPECT_THAT(Physics::FindInSphere({0, 0, 4}, 1.6f), ElementsAre(head, wall));
    // The wall's nearest edge is 0.8 away along both x and y, about 1.13 in all, though the
    // sphere's bounds do overlap the box.
    EXPECT_THAT(Physics::FindInSphere({1.3f, 1.3f, 6}, 1), ElementsAre()) << "only the bounds overlap";
}

TEST(PhysicsQueries, ChangesAreSeenWithoutAStep)
{
    const auto parent = ObjectAt({});
    parent->Add<PhysicsBody>();
    const auto box = BoxAt({0, 0, 5}, Vector3(1), parent);
    // A miss yields the distance of a default RayHit, so 0 stands for no hit below.
    const auto distance = [] { return Physics::Raycast({}, Axis::FORWARD).value_or(RayHit{}).distance; };
    EXPECT_FLOAT_EQ(distance(), 4.5f);

    parent->SetPosition({0, 0, 10});
    EXPECT_EQ(box->WorldBounds().center, Vector3(0, 0, 15));
    box->SetSize({1, 1, 4});
    // The box's centre is at 15 and half its new depth is 2, so its face is at 13.
    EXPECT_FLOAT_EQ(distance(), 13);
    box->Object().SetLayer(Layers::Find("Ignore Raycast"));
    EXPECT_EQ(distance(), 0);
    // Back on a layer that rays meet, so that the next miss can come from nothing but the
    // disabling.
    box->Object().SetLayer(0);
    box->SetEnabled(false);
    EXPECT_EQ(distance(), 0);
    EXPECT_EQ(box->WorldBounds().size, Vector3(1, 1, 4));
}

TEST(PhysicsQueries, AColliderUnderAJointIsWhereThePresentPoseHasIt)
{
    struct Lifter final : SceneObject::Poser {
        Ref<SceneObject> joint;
        std::optional<float> height;

        void EnsurePosed() override
        {
            // Taking the height out lets each one be applied once; further calls leave the joint
            // alone until the test sets another.
            if (height)
                joint->SetLocalPosition(Axis::UP * *std::exchange(height, std::nullopt));
        }
    } lifter;
    lifter.joint = &BoxAt({}, Vector3(1))->Object();
    EXPECT_FALSE(Physics::Raycast({0, 3, -5}, Axis::FORWARD));

    lifter.joint->SetPoser(&lifter);
    // Two heights show that the pose is brought up to date for a later query too, not just for the
    // first.
    for (const float height : {3.f, 6.f}) {
        lifter.height = height;
        EXPECT_TRUE(Physics::Raycast({0, height, -5}, Axis::FORWARD));
    }
    // The lifter is a local, so the joint has to let go of it before it is gone.
    lifter.joint->SetPoser(nullptr);
}

TEST(PhysicsQueries, WhatIsNotFiniteIsRefusedAndWhatIsHugeIsHarmless)
{
    const CapturedLog log;
    const auto floor = Floor();
    const auto ball = BallAt({0, 0.5f, 0});
    const Vector3 broken(0, NAN, 0);

    EXPECT_FALSE(Physics::Raycast(broken, Axis::DOWN));
    EXPECT_FALSE(Physics::Raycast({5, 1, 0}, broken));
    EXPECT_FALSE(Physics::Raycast({5, 1, 0}, Axis::DOWN, NAN));
    EXPECT_FALSE(Physics::SweepSphere({5, 1, 0}, INFINITE, Axis::DOWN));
    EXPECT_TRUE(Physics::FindInSphere(broken, 1).empty());
    floor->SetSize(broken);
    ball->SetVelocity(broken);
    ball->AddForce(broken);
    ball->SetPosition(broken);
    ball->SetRotation({NAN, 0, 0, 0});
    // Five queries and five setters were each given one bad value, and each is expected to report
    // it once.
    EXPECT_EQ(log.Count("not finite"), 10);
    RunSeconds(1);
    EXPECT_LT(Distance(ball->Position(), {0, 0.5f, 0}), 0.01);

    // These values are finite and so pass the check, but arithmetic on them can overflow. No
    // further error may be logged, and the floor must still be found afterwards.
    const Vector3 huge(std::numeric_limits<float>::max());
    ball->SetPosition(huge);
    ball->SetVelocity(huge);
    ball->AddForce(huge);
    RunSeconds(1);
    EXPECT_EQ(log.Errors().size(), 10);
    EXPECT_TRUE(Physics::Raycast({5, 1, 0}, Axis::DOWN));
}

TEST(PhysicsQueries, EveryColliderOfARowIsFoundOnceWhereItStandsAfterHalfOfThemMoved)
{
    // Placed one after another, as a map's props are, the row makes the most lopsided tree; the queries rebalance it
    // as they refresh it, and again after half of the row has moved.
    constexpr int COUNT = 300;
    constexpr float SPACING = 2;
    const auto placeOf = [](int index, bool moved) {
        // The condition groups as (moved && index % 2), so even places stay at height 0 in both
        // rounds.
        return Vector3(index * SPACING, moved && index % 2 ? 10.f : 0.f, 0);
    };
    std::vector<Ref<BoxCollider>> row;
    row.reserve(COUNT);
    for (int index = 0; index < COUNT; ++index)
        row.push_back(BoxAt(placeOf(index, false), Vector3(1)));

    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after the odd ones moved" : "as placed");
        for (int index = 1; index < COUNT && moved; index += 2)
            row[index]->Object().SetPosition(placeOf(index, moved));
        EXPECT_EQ(Physics::FindInSphere({}, COUNT * SPACING * 2).size(), static_cast<size_t>(COUNT));
        for (int index = 0; index < COUNT; ++index) {
            const Vector3 place = placeOf(index, moved);
            EXPECT_THAT(Physics::FindInSphere(place, 0.4f), ElementsAre(row[index])) << index;
            // The ray starts midway in the gap before the box and ends midway in the gap after it,
            // so neither neighbour can be what it hits.
            const auto hit = Physics::Raycast(place - Axis::RIGHT * (SPACING / 2), Axis::RIGHT, SPACING);
            EXPECT_EQ(hit ? hit->collider : nullptr, row[index]) << index;
        }
    }
}
