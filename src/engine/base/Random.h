#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

/// A stream of chance that is the same for the same seed on every machine. Not for secrets: see Digest::RandomBytes().
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextBits();
    /// From 0 to 1, both included.
    float Fraction();
    /// At least 0 and below 1.
    double NextDouble();
    /// Includes both ends.
    float Range(float from, float to);
    /// Leaves out `to`, unless the two are equal.
    int Range(int from, int to);
    Vector2 InUnitCircle();
    Vector3 InUnitBall();

    /// Throws std::out_of_range if there are no items.
    template <class Items>
    decltype(auto) Pick(Items& items)
    {
        return ItemAt(items, Range(0, CountOf(items)));
    }
    template <class Items>
    void Shuffle(Items& items)
    {
        for (int last = CountOf(items) - 1; last > 0; --last)
            std::swap(items[last], items[Range(0, last + 1)]);
    }

private:
    std::uint64_t state;
};

/// The engine's own source, for the main thread. It differs from run to run until it is given a seed.
namespace Random {

RandomSource& Source();
void SetSeed(std::uint64_t seed);
/// The seed that decides all chance, which a report can give to see the same run again.
std::uint64_t Seed();
/// A source of its own, for the main thread, that only the program's seed and `stream` decide, however much was drawn
/// from the others: what it draws does not hang on the frames that went before its first use. A new seed starts it
/// over.
RandomSource& Stream(std::uint64_t stream);
inline float Fraction()
{
    return Source().Fraction();
}
inline float Range(float from, float to)
{
    return Source().Range(from, to);
}
inline int Range(int from, int to)
{
    return Source().Range(from, to);
}
inline Vector2 InUnitCircle()
{
    return Source().InUnitCircle();
}
inline Vector3 InUnitBall()
{
    return Source().InUnitBall();
}

} // namespace Random

} // namespace engine
