/*
 * Pins down the results of the hashes, number conversions, angles, rotations, smoothing, boxes,
 * curves, colours and random numbers. Most cases sit at an edge: overflow, a wrap past 360
 * degrees, opposite directions or an empty range. Vectors are compared through one helper with a
 * tolerance, and the tests share no state.
 */
#include "engine/base/Math.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Fnv.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected)
{
    if (Distance(actual, expected) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

// Rows store values drawn from these hashes, so they must never change.
TEST(Fnv, GivesTheKnownValues)
{
    // As a static assertion this also demands that the hash can be computed at compile time.
    static_assert(Fnv32("a") == 0xe40c292cu);
    EXPECT_EQ(Fnv32(""), 0x811c9dc5u);
    EXPECT_EQ(Fnv32("foobar"), 0xbf9cf968u);
    EXPECT_EQ(Fnv64(""), 0xcbf29ce484222325u);
    EXPECT_EQ(Fnv64("a"), 0xaf63dc4c8601ec8cu);
    EXPECT_EQ(Fnv64("foobar"), 0x85944171f73967e8u);
    EXPECT_EQ(Fnv32("\xff"), 0x7a0b824eu) << "bytes above 127 count as unsigned";
}

TEST(Numbers, ConversionsSaturateAndHalvesGoToEven)
{
    // A plain cast of a value outside the range of int is undefined in C++, so the conversion
    // stops at the nearest limit and turns NaN into 0.
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITE), INT_MIN);
    EXPECT_EQ(ToLong(0x1p63), INT64_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    // The true quotient is one above INT_MAX, so the result wraps round to INT_MIN.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Remainder(-7, 3), -1);
    EXPECT_THROW(Remainder(1, 0), std::domain_error);
    EXPECT_THROW(ItemAt(std::vector{1, 2}, -1), std::out_of_range);
}

TEST(Numbers, NearlyEqualIsRelative)
{
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0, 0));
    // The tolerance shrinks with the operands, so next to zero even 1e-30 is a difference.
    // Positions use a fixed distance instead, which lies between 9e-6 and 2e-5.
    EXPECT_FALSE(Approximately(0, 1e-30f));
    EXPECT_TRUE(SamePosition(Vector3(), {9e-6f, 0, 0}));
    EXPECT_FALSE(SamePosition(Vector3(), {2e-5f, 0, 0}));
    EXPECT_EQ(Normalized(Vector3(9e-6f, 0, 0)), Vector3());
}

TEST(Numbers, AnglesTakeTheShortWay)
{
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20, and half of it ends at 0.
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(PingPong(-2.5f, 2), 1.5f);
    float velocity = 0;
    EXPECT_GT(SmoothDampAngle(350, 10, velocity, 0.1f, 0.02f), 350);
}

TEST(Numbers, NoiseIsSmoothAndUsesItsRange)
{
    // Collects which tenths the noise falls into, since a constant would pass the smoothness check
    // alone.
    std::set<int> tenths;
    for (float x = -30; x < 30; x += 0.01f) {
        const float noise = PerlinNoise(x, x * 0.7f);
        ASSERT_NEAR(noise, PerlinNoise(x + 0.01f, x * 0.7f), 0.02f);
        tenths.insert(FloorToInt(noise * 10));
    }
    EXPECT_GE(tenths.size(), 6u);
}

TEST(Math, SpaceIsLeftHandedAndTurnsAboutZThenXThenY)
{
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::FORWARD, Axis::RIGHT));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::FORWARD, Axis::DOWN));
    // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
    // takes forward back to right. Another order ends elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::RIGHT, Axis::RIGHT));
    EXPECT_TRUE(Near(Euler(90, 90, 0) * Axis::UP, Axis::RIGHT));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::FORWARD, Axis::LEFT, Axis::UP), -90);
    // Scale comes first and makes forward (0, 0, -2), the turn makes it (-2, 0, 0), and the move
    // gives (-1, 2, 3).
    EXPECT_TRUE(Near(MultiplyPoint(PoseMatrix({1, 2, 3}, Euler(0, 90, 0), {1, 1, -2}), Axis::FORWARD), {-1, 2, 3}));
}

TEST(Math, EulerAnglesReadBackFrom0To360)
{
    // Looking straight up or down, Y and Z turn about the same axis, so Z reads 0 and Y takes
    // both: 50 - 20 = 30 and 50 + 20 = 70. A pitch of 120 reads as 60 with the other two angles
    // turned by 180.
    const struct {
        Vector3 set, read;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}},      {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [set, read] : cases)
        EXPECT_TRUE(Near(EulerAngles(Euler(set)), read));
}

TEST(Math, RotationsHandleParallelAndOppositeDirections)
{
    // Up and down are parallel to the usual up vector, and opposite directions have no single axis
    // to turn about; both must still give a usable rotation.
    for (const Vector3& direction : {Axis::UP, Axis::DOWN, Axis::BACK, Axis::FORWARD, Normalized(Vector3(1, 2, -3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::FORWARD, direction));
        EXPECT_NEAR((LookRotation(direction) * Axis::RIGHT).y, 0, 1e-5f);
        EXPECT_TRUE(Near(FromToRotation(-direction, direction) * -direction, direction));
        EXPECT_NEAR(Angle(RotateTowards(-direction, direction, 30, 0), direction), 150, 1e-3f);
    }
    EXPECT_EQ(LookRotation({}), NO_ROTATION);
    // From 10 to 300 the short way is -70, so a step of 30 ends at -20, which reads as 340.
    EXPECT_TRUE(Near(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30)), {0, 340, 0}));
    EXPECT_TRUE(Near(EulerAngles(Lerp(Euler(0, 20, 0), Euler(0, 300, 0), 0.5f)), {0, 340, 0}));
}

TEST(Math, SmoothingArrivesWithoutOvershootAtAnyFrameRate)
{
    // The velocity is a copy that SmoothDamp updates from step to step, so each run starts afresh.
    const auto after = [](float seconds, int steps, float velocity) {
        float position = 0;
        for (int step = 0; step < steps; ++step) {
            position = SmoothDamp(position, 10, velocity, 0.3f, seconds / steps);
            EXPECT_LE(position, 10);
        }
        return position;
    };
    EXPECT_NEAR(after(0.3f, 3, 0), after(0.3f, 60, 0), 1e-3f);
    EXPECT_NEAR(after(3, 90, 500), 10, 1e-3f);
    // A step of no time must leave the position alone and not divide by zero.
    EXPECT_EQ(after(0, 1, 0), 0);
}

TEST(Geometry, RaysMeetBoxes)
{
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    // The box spans 4 to 6 in z. The hit is a distance in units, not a multiple of the direction's
    // length of 3.
    EXPECT_EQ(box.Raycast({{}, {0, 0, 3}}), 4);
    EXPECT_EQ(box.Raycast({box.center, Axis::UP}), 0);
    EXPECT_FALSE(box.Raycast({{}, Axis::BACK}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Axis::FORWARD}));
    EXPECT_TRUE(Near(box.Transformed(PoseMatrix({}, Euler(0, 90, 0), {1, 1, -2})).Min(), {-12, -1, -1}));
}

TEST(Curve, PassesThroughItsKeysAndIsLevelOutside)
{
    // The keys are given out of order and must be sorted by time before they are evaluated.
    const Curve line = Curve::Polyline({{3, 0}, {0, 0}, {1, 4}});
    for (const auto [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 1}, {1, 4}, {2.5f, 1}, {9, 0}})
        EXPECT_FLOAT_EQ(line.Evaluate(time), value) << time;
}

TEST(Color, ReadsAndWritesHexadecimal)
{
    EXPECT_EQ(Color::Parse("#f80")->HexRgba(), "FF8800FF");
    EXPECT_EQ(Color::Parse("10203040"), Color::FromBytes(16, 32, 48, 64));
    EXPECT_FALSE(Color::Parse("12345") || Color::Parse("gg0000") || Color::Parse(""));
}

TEST(Random, IntRangesLeaveOutTheUpperEndAndSeedsRepeat)
{
    RandomSource source(7), twin(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int number = source.Range(-1, 2);
        ASSERT_EQ(number, twin.Range(-1, 2));
        drawn.insert(number);
        ASSERT_LE(Length(Random::InUnitBall()), 1);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(source.Range(4, 4), 4);
    // The width of this range does not fit an int.
    EXPECT_LT(source.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace engine
