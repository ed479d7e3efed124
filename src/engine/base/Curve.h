#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A point of a curve, with the slopes at which the curve reaches and leaves it. An infinite slope makes a step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A smooth function through keys. It is level before the first and after the last, and 0 without any.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines between the keys, whatever slopes they name.
    static Curve Polyline(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    std::vector<CurveKey> keys;
};

} // namespace engine
