/*
 * Makes weighted and plain random choices from one shared stream, except for points in a sphere.
 * Weighted picks draw a number below the total weight and look up the index whose running sum
 * passes it.
 */
#include "game/core/tools/Chance.h"

#include <numeric>

namespace MiscToolsCommon {
namespace {

// Which of the streams of the program's seed is the game's own.
constexpr std::uint64_t SHARED_STREAM = 2;

int Total(const std::vector<int>& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0, WrappingAdd<int>);
}

/// The first index whose running sum exceeds the draw.
std::optional<int> IndexOfDraw(const std::vector<int>& weights, int draw)
{
    // For weights {1, 0, 3} the sums are 1, 1, 4: a draw of 0 gives index 0, draws 1 to 3 give
    // index 2, and a weight of 0 is never picked.
    int sum = 0;
    for (int i = 0; i < CountOf(weights); ++i) {
        sum = WrappingAdd(sum, weights[i]);
        if (sum > draw)
            return i;
    }
    return std::nullopt;
}

} // namespace

RandomSource& random()
{
    return Random::Stream(SHARED_STREAM);
}

int GetRandomIndex(const std::vector<int>& weights)
{
    const int total = Total(weights);
    return total == 0 ? 0 : IndexOfDraw(weights, random().Range(0, total)).value_or(CountOf(weights) - 1);
}

int PickFromSeveral(const std::vector<int>& weights)
{
    if (const auto index = IndexOfDraw(weights, random().Range(0, Total(weights))))
        return *index;
    // Searching from the back makes the last of equal weights win: {0, 0, 0} gives 3 - 1 = 2, and
    // an empty list gives 0 - 1 = -1.
    const auto heaviest = std::max_element(weights.rbegin(), weights.rend());
    return static_cast<int>(weights.rend() - heaviest) - 1;
}

bool Try(float probability)
{
    return random().NextDouble() <= probability;
}

double NextRandomDouble(double min, double max)
{
    return min + (max - min) * random().NextDouble();
}

Vector3 GetRandomPointInsideSphere(Vector3 center, float radius)
{
    return center + radius * Random::InUnitBall();
}

} // namespace MiscToolsCommon
