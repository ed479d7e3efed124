#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

/// Cuts off the fraction. A number out of range gives the nearest limit, and NaN gives 0.
template <std::integral Integer>
constexpr Integer ToInteger(double number)
{
    using Limits = std::numeric_limits<Integer>;
    if (number != number)
        return 0;
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(number);
}
constexpr int ToInt(double number)
{
    return ToInteger<int>(number);
}
constexpr std::int64_t ToLong(double number)
{
    return ToInteger<std::int64_t>(number);
}

/// Halves go to the even neighbour.
float Round(float number);
double Round(double number);
double Round(double number, int decimals);
int RoundToInt(double number);
std::int64_t RoundToLong(double number);
int FloorToInt(double number);
int CeilToInt(double number);

/// Arithmetic that wraps around where the built-in operators would overflow.
template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b)
{
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b)
{
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
template <std::integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b)
{
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

[[noreturn]] void ThrowDivisionByZero();
[[noreturn]] void ThrowBadIndex(std::int64_t index, std::size_t size);

/// Integer division by a number from outside: 0 throws std::domain_error.
template <std::integral T>
constexpr T Divide(T dividend, std::type_identity_t<T> divisor)
{
    if (divisor == 0)
        ThrowDivisionByZero();
    if (std::is_signed_v<T> && divisor == static_cast<T>(-1))
        return WrappingSubtract(T{}, dividend);
    return dividend / divisor;
}
template <std::integral T>
constexpr T Remainder(T dividend, std::type_identity_t<T> divisor)
{
    return WrappingSubtract(dividend, WrappingMultiply(Divide(dividend, divisor), divisor));
}

/// The number of items as an int, which is what the game counts in.
template <class Items>
constexpr int CountOf(const Items& items)
{
    return static_cast<int>(std::size(items));
}
template <class Items>
constexpr bool HasIndex(const Items& items, std::int64_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < std::size(items);
}
/// The item at an index from outside: a bad one throws std::out_of_range.
template <class Items>
constexpr decltype(auto) ItemAt(Items&& items, std::int64_t index)
{
    if (!HasIndex(items, index))
        ThrowBadIndex(index, std::size(items));
    return items[static_cast<std::size_t>(index)];
}

/// Unlike std::clamp this is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T number, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return number < low ? low : number > high ? high : number;
}
constexpr float Clamp01(float number)
{
    return Clamp(number, 0, 1);
}
/// 1 for zero.
constexpr float Sign(float number)
{
    return number >= 0 ? 1.f : -1.f;
}
constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where a number lies between two others, from 0 to 1; 0 if they are equal.
constexpr float InverseLerp(float from, float to, float number)
{
    return from == to ? 0 : Clamp01((number - from) / (to - from));
}

/// Equal but for the last digits that a float holds.
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0 to `length`, negative numbers too.
float Repeat(float number, float length);
/// Runs from 0 to `length` and back as the number grows.
float PingPong(float number, float length);

/// The shortest turn between two angles in degrees: above -180, and at most 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITE);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITE);

/// Smooth noise from 0 to 1, with features about one unit wide.
float PerlinNoise(float x, float y);

} // namespace engine
