/*
 * Evaluates a curve piece by piece between neighbouring keys. The constructor sorts the keys by
 * time, and the binary search in Evaluate() relies on that order.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys(std::move(keys))
{
    // Stable, so that keys at the same time stay as given; the last of them holds from that time
    // on.
    std::ranges::stable_sort(this->keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value)
{
    return {CurveKey{0, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(std::vector<CurveKey> keys)
{
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        CurveKey& from = curve.keys[i - 1];
        CurveKey& to = curve.keys[i];
        // Two keys at the same time form a jump, and a slope of 0 avoids dividing by zero.
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so the span below is never zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (to == keys.begin())
        return to->value;
    const auto from = to - 1;
    if (to == keys.end() || std::isinf(from->outSlope) || std::isinf(to->inSlope))
        return from->value;

    // A cubic Hermite segment.
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rest = 1 - t;
    // With both slopes at 1 from (0, 0) to (1, 1), t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return from->value + (to->value - from->value) * t * t * (3 - 2 * t) +
           span * t * rest * (from->outSlope * rest - to->inSlope * t);
}

} // namespace engine
