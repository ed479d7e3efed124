/*
 * Turns a 64-bit counter into bits, and those bits into fractions, ranges and points within a
 * shape. The program's seed decides the shared source and the streams, which are made on first
 * use, so SetSeed() has to renew them. Each draw moves its source on, so the order of calls is
 * part of the result.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

namespace engine {

std::uint64_t RandomSource::NextBits()
{
    // SplitMix64. The standard library's distributions differ between its versions, so none is used.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Fraction()
{
    // The top 24 bits, as many as a float holds exactly; the largest, 0xFFFFFF, gives 1.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double RandomSource::NextDouble()
{
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomSource::Range(float from, float to)
{
    return Clamp(Lerp(from, to, Fraction()), std::min(from, to), std::max(from, to));
}

int RandomSource::Range(int from, int to)
{
    if (from == to)
        return from;
    // In 64 bits the distance cannot overflow, and it is not 0 here. Range(5, 2) takes 0 to 2
    // steps down: 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(NextBits() % std::abs(std::int64_t{to} - from));
    return static_cast<int>(from < to ? from + steps : from - steps);
}

Vector2 RandomSource::InUnitCircle()
{
    while (true)
        if (const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)}; SquaredLength(point) <= 1)
            return point;
}

Vector3 RandomSource::InUnitBall()
{
    while (true)
        if (const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)}; SquaredLength(point) <= 1)
            return point;
}

namespace {

std::uint64_t& ProgramSeed()
{
    static std::uint64_t seed = std::random_device{}();
    return seed;
}

std::map<std::uint64_t, RandomSource>& Streams()
{
    static std::map<std::uint64_t, RandomSource> streams;
    return streams;
}

} // namespace

RandomSource& Random::Source()
{
    static RandomSource source(ProgramSeed());
    return source;
}

void Random::SetSeed(std::uint64_t seed)
{
    ProgramSeed() = seed;
    Source() = RandomSource(seed);
    // References from Stream() end here, while one from Source() stays good and starts over.
    Streams().clear();
}

std::uint64_t Random::Seed()
{
    return ProgramSeed();
}

RandomSource& Random::Stream(std::uint64_t stream)
{
    // A golden-ratio step apart, so that neighbouring streams start far from each other.
    const auto made = [&] {
        // Stream 0 leaves the seed as it is; without the extra NextBits() it would repeat
        // Source().
        return RandomSource(RandomSource(ProgramSeed() ^ stream * 0x9E3779B97F4A7C15).NextBits());
    };
    auto found = Streams().find(stream);
    if (found == Streams().end())
        found = Streams().emplace(stream, made()).first;
    return found->second;
}

} // namespace engine
