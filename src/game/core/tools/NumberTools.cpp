/*
 * Rounds integers to steps and does small sums on angles, points and bounds. The functions keep no
 * state, and each result depends on the arguments alone.
 */
#include "game/core/tools/NumberTools.h"

namespace MiscToolsCommon {

int Round(int value, int step, bool alwaysDown)
{
    if (step == 0)
        return 0;
    // With step 20 the half is 10: 50 leaves a rest of 10 and gives 40, while 51 leaves 11 and
    // gives 60. With alwaysDown, 59 first becomes 49 and gives 40.
    const int half = step / 2;
    if (alwaysDown)
        value = WrappingSubtract(value, half);
    const int rest = Remainder(value, step);
    return WrappingAdd(value - rest, rest > half ? step : 0);
}

float InvertSign(float value)
{
    return value >= 0 ? -std::abs(value) : std::abs(value);
}

bool Approximately(float a, float b, float tolerance)
{
    return std::abs(a - b) < tolerance;
}

float WrapAngle(float angle)
{
    angle = std::fmod(angle, 360.f);
    return angle > 180 ? angle - 360 : angle;
}

float AngleSigned(Vector3 a, Vector3 b, Vector3 normal)
{
    // The lengths of a and b cancel out in the quotient, but the normal should have length 1.
    return std::atan2(Dot(normal, Cross(a, b)), Dot(a, b)) * RADIANS_TO_DEGREES;
}

bool IsPointInsideSphere(Vector3 point, Vector3 center, float radius)
{
    return SquaredDistance(point, center) <= radius * radius;
}

Bounds SumBounds(Bounds first, const Bounds& second)
{
    first.Encapsulate(second);
    return first;
}

} // namespace MiscToolsCommon
