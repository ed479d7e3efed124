/*
 * Puts pairs of boxes and capsules at, just inside or just beyond the distance where they touch,
 * and checks whether they are said to overlap. Two small helpers describe the forms, a table
 * places the second form relative to the first, and one loop asks each pair in both orders. No
 * scene or simulation is involved.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

ShapeForm Box(Vector3 half)
{
    // The size is given as half extents: Box(Vector3(1)) is 2 wide and its faces stand 1 from the
    // centre.
    return {.kind = ShapeForm::Kind::Box, .size = half};
}

/// `halfCore` is half the distance between the centres of the ends; none makes a ball.
ShapeForm Capsule(float radius, float halfCore)
{
    // The core runs along the local y axis and the radius is added around it, so the whole reaches
    // halfCore + radius up and down. With a radius of 0 as well, the form shrinks to a point,
    // which the table uses for points on faces, edges and corners.
    return {.kind = ShapeForm::Kind::Capsule, .size = {0, halfCore, 0}, .radius = radius};
}

} // namespace

// The borderline cases of the exact tests: touching counts as meeting, either way round, also where edges are
// parallel, a box has no thickness, a ball's centre lies on the box or a capsule has no core.
TEST(Shape, OverlapsTouchingIncludedInTheDegenerateCases)
{
    const Quaternion quarter = AngleAxis(90, Axis::UP);
    const Quaternion eighth = AngleAxis(45, Axis::UP);
    const Quaternion lying = AngleAxis(90, Axis::FORWARD); // The capsule's core along x.
    // How far the upright edge of an eighth-turned box of half size 1 stands from its centre. Such
    // an edge meets the face of an unturned box at a distance of 1 + 1.414 = 2.414, and the table
    // tries 0.01 to either side.
    const float diagonal = std::sqrt(2.f);
    // Most cases come in pairs around one limit. A ball at 1.3 on every axis is 0.3 past the
    // corner each way, so sqrt(3 * 0.09) = 0.52 from it: a radius of 0.5 misses and 0.53 meets,
    // though 0.3 lies within both on each single axis. A lying capsule in line with a face touches
    // at 1 + 3 + 0.5 = 4.5.
    const struct {
        const char* what;
        ShapeForm first;
        ShapeForm second;
        // Where the second form stands; the first keeps its default position.
        Vector3 at;
        Quaternion turn;
        bool meet;
        // Last and with a default, so that a case names it only if the first form is turned as
        // well, as the two with an upright capsule by a turned box's edge do.
        Quaternion firstTurn = NO_ROTATION;
    } cases[] = {
        {"boxes face on face", Box(Vector3(1)), Box(Vector3(1)), {2, 0, 0}, NO_ROTATION, true},
        {"boxes a hair apart", Box(Vector3(1)), Box(Vector3(1)), {2.001f, 0, 0}, NO_ROTATION, false},
        {"boxes a quarter turned, every edge parallel, apart",
         Box(Vector3(1)),
         Box(Vector3(1)),
         {2.01f, 1, 0.5f},
         quarter,
         false},
        {"boxes a quarter turned, every edge parallel, edge in edge",
         Box(Vector3(1)),
         Box(Vector3(1)),
         {1.99f, 1.99f, 0},
         quarter,
         true},
        {"a box of no thickness on a face", Box(Vector3(1)), Box({1, 0, 1}), {0, 1, 0}, NO_ROTATION, true},
        {"a box of no thickness just above it", Box(Vector3(1)), Box({1, 0, 1}), {0, 1.001f, 0}, NO_ROTATION, false},
        {"a box of no size inside another", Box(Vector3(1)), Box({}), {0.5f, 0.5f, 0}, quarter, true},
        {"an eighth-turned box's edge into a face",
         Box(Vector3(1)),
         Box(Vector3(1)),
         {1 + diagonal - 0.01f, 0, 0},
         eighth,
         true},
        {"an eighth-turned box's edge off a face",
         Box(Vector3(1)),
         Box(Vector3(1)),
         {1 + diagonal + 0.01f, 0, 0},
         eighth,
         false},
        {"a point on a face", Box(Vector3(1)), Capsule(0, 0), {1, 0.3f, -0.2f}, NO_ROTATION, true},
        {"a point on an edge", Box(Vector3(1)), Capsule(0, 0), {1, 1, 0}, NO_ROTATION, true},
        {"a point on a corner", Box(Vector3(1)), Capsule(0, 0), {1, 1, 1}, NO_ROTATION, true},
        {"a point just off a corner", Box(Vector3(1)), Capsule(0, 0), {1, 1, 1.001f}, NO_ROTATION, false},
        {"a ball touching a face", Box(Vector3(1)), Capsule(0.5f, 0), {1.5f, 0, 0}, NO_ROTATION, true},
        {"a ball off a corner across", Box(Vector3(1)), Capsule(0.5f, 0), {1.3f, 1.3f, 1.3f}, NO_ROTATION, false},
        {"a bigger ball into a corner", Box(Vector3(1)), Capsule(0.53f, 0), {1.3f, 1.3f, 1.3f}, NO_ROTATION, true},
        {"balls touching", Capsule(0.5f, 0), Capsule(0.25f, 0), {0, 0.75f, 0}, NO_ROTATION, true},
        {"balls apart", Capsule(0.5f, 0), Capsule(0.25f, 0), {0, 0.76f, 0}, NO_ROTATION, false},
        {"a capsule lying on the top face", Box(Vector3(1)), Capsule(0.5f, 3), {0, 1.5f, 0}, lying, true},
        {"a capsule lying just above it", Box(Vector3(1)), Capsule(0.5f, 3), {0, 1.51f, 0}, lying, false},
        {"a capsule in line with a face, its end touching",
         Box(Vector3(1)),
         Capsule(0.5f, 3),
         {4.5f, 0, 0},
         lying,
         true},
        {"a capsule in line with a face, its end off", Box(Vector3(1)), Capsule(0.5f, 3), {4.51f, 0, 0}, lying, false},
        {"a capsule beside a face, all of it within the face's planes",
         Box({3, 1, 3}),
         Capsule(0.5f, 0.5f),
         {3.49f, 0, 2},
         NO_ROTATION,
         true},
        {"an upright capsule by an eighth-turned box's edge, in",
         Box(Vector3(1)),
         Capsule(0.5f, 2),
         {diagonal + 0.49f, 0, 0},
         NO_ROTATION,
         true,
         eighth},
        {"an upright capsule by an eighth-turned box's edge, off",
         Box(Vector3(1)),
         Capsule(0.5f, 2),
         {diagonal + 0.51f, 0, 0},
         NO_ROTATION,
         false,
         eighth},
        {"a capsule without a core off an edge",
         Box(Vector3(1)),
         Capsule(0.5f, 0.00005f),
         {1.36f, 1.36f, 0},
         NO_ROTATION,
         false},
        {"a capsule right through a box", Box(Vector3(1)), Capsule(0.1f, 10), {0.2f, 0.3f, 0}, eighth, true},
    };
    for (const auto& [what, firstForm, secondForm, at, turn, meet, firstTurn] : cases) {
        Shape first(firstForm);
        first.rotation = firstTurn;
        Shape second(secondForm);
        second.position = at;
        second.rotation = turn;
        EXPECT_EQ(first.Overlaps(second), meet) << what;
        // The answer must not depend on which form is asked, also where the two are of different
        // kinds.
        EXPECT_EQ(second.Overlaps(first), meet) << what << ", the other way round";
    }
}
