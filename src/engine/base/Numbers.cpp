/*
 * Rounds, compares, wraps and blends single numbers, and makes gradient noise. Conversions to
 * integers go through ToInt() and ToLong(), so numbers out of range stop at the limits. The angle
 * functions rest on DeltaAngle(), which itself rests on Repeat(), and PerlinNoise() blends the
 * CornerSlope() of the four corners around a point.
 */
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

/// The slope that the noise has at a corner of its grid, applied to an offset from that corner.
float CornerSlope(int cellX, int cellY, float x, float y)
{
    constexpr float DIAGONAL = 0.70710678f;
    static constexpr float SLOPES[8][2] = {{1, 0},
                                           {-1, 0},
                                           {0, 1},
                                           {0, -1},
                                           {DIAGONAL, DIAGONAL},
                                           {-DIAGONAL, DIAGONAL},
                                           {DIAGONAL, -DIAGONAL},
                                           {-DIAGONAL, -DIAGONAL}};
    // Unsigned, so that negative cells and large products wrap. The hash depends on the corner
    // alone, so cells that share a corner agree on its slope and the noise has no seams.
    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9E3779B1u + static_cast<std::uint32_t>(cellY) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    hash = (hash ^ hash >> 13) * 0x2C1B3C6Du;
    // The top three bits pick one of the eight slopes.
    const auto& slope = SLOPES[hash >> 29];
    return slope[0] * x + slope[1] * y;
}

float Fade(float t)
{
    // Runs from 0 to 1 and is flat at both ends, which hides the grid lines in the noise.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float Round(float number)
{
    return std::nearbyint(number);
}

double Round(double number)
{
    return std::nearbyint(number);
}

double Round(double number, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = Round(number * scale) / scale;
    // Many decimals make the scale overflow; the number is then returned as it came.
    return std::isfinite(rounded) ? rounded : number;
}

int RoundToInt(double number)
{
    return ToInt(Round(number));
}

std::int64_t RoundToLong(double number)
{
    return ToLong(Round(number));
}

int FloorToInt(double number)
{
    return ToInt(std::floor(number));
}

int CeilToInt(double number)
{
    return ToInt(std::ceil(number));
}

void ThrowDivisionByZero()
{
    throw std::domain_error("Division by zero");
}

void ThrowBadIndex(std::int64_t index, std::size_t size)
{
    throw std::out_of_range(fmt::format("Index {} is outside a list of {}", index, size));
}

bool Approximately(float a, float b)
{
    constexpr float LEAST_TOLERANCE = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the numbers, about 0.001 at 1000. The least one lets 0 equal 0, as
    // the comparison is strict.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), LEAST_TOLERANCE);
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float number, float length)
{
    // The floor lifts negative numbers: -30 in 360 gives 330. Rounding can make a tiny negative
    // number give `length` itself.
    return length == 0 ? 0 : Clamp(number - std::floor(number / length) * length, 0, length);
}

float PingPong(float number, float length)
{
    // With a length of 3, the number 4 is 1 past the turning point and gives 2.
    return length - std::abs(Repeat(number, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, hence -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep)
{
    const float turn = DeltaAngle(from, to);
    // Stops on `to` as given, but on the way the angle isn't wrapped and may leave 0 to 360.
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

float PerlinNoise(float x, float y)
{
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    // Wraps, because FloorToInt() can return the largest int.
    const int right = WrappingAdd(left, 1);
    const int top = WrappingAdd(bottom, 1);
    x -= std::floor(x);
    y -= std::floor(y);
    // Each corner gets the offset from itself, hence the -1 for the far ones. On a grid point
    // every weighted slope is 0, so the noise there is 0.5.
    const float below = Lerp(CornerSlope(left, bottom, x, y), CornerSlope(right, bottom, x - 1, y), Fade(x));
    const float above = Lerp(CornerSlope(left, top, x, y - 1), CornerSlope(right, top, x - 1, y - 1), Fade(x));
    // With unit slopes the noise stays within half the square root of 2.
    return Clamp01(0.5f + Lerp(below, above, Fade(y)) / std::sqrt(2.f));
}

} // namespace engine
