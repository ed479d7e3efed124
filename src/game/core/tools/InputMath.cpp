/*
 * Turns raw input into interface units and shapes its response, and compares or limits numbers and
 * angles. SaveNativeResolution has to run before GetScreenRelPos, which reads the two shared
 * sizes. ApplySensitivity builds its steep curve on PowerA.
 */
#include "game/core/tools/InputMath.h"

#include "engine/render/Screen.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/core/tools/NumberTools.h"

#include <bit>

namespace HelpTools {

void SaveNativeResolution()
{
    NativeWidth = ToInt(InterfaceCamera::NATIVE_SIZE.x);
    NativeHeight = ToInt(InterfaceCamera::NATIVE_SIZE.y);
}

Vector2 GetScreenRelPos(Vector2 delta)
{
    // While the native sizes are still 0, the result is 0 as well.
    return delta * Vector2(NativeWidth, NativeHeight) / Screen::Size();
}

float ApplySensitivity(float value, float sensitivity)
{
    if (Approximately(sensitivity, 0.5f))
        return value;

    const float share = std::abs(1 - 2 * sensitivity);
    // The further from 0.5, the more of the cube is mixed in: at 0.25 the share is 0.5, and an
    // input of 0.5 gives 0.25 + 0.0625 = 0.3125.
    if (sensitivity < 0.5f)
        return (1 - share) * value + share * value * value * value;

    // PowerA works on the bits of the number, sign included, so it gets the magnitude and the sign
    // is put back afterwards.
    const float magnitude = std::abs(value);
    const float blended = (1 - share) * magnitude + share * static_cast<float>(PowerA(magnitude, 1.f / 3));
    return value >= 0 ? blended : -blended;
}

double PowerA(double a, double b)
{
    // The bits of a double are nearly its logarithm. These are the bits of 1, lowered to spread the error.
    constexpr std::int64_t ONE = 0x3FEF127F00000000;
    const double bits = static_cast<double>(WrappingSubtract(std::bit_cast<std::int64_t>(a), ONE)) * b + ONE;
    return bits == INFINITE ? -0.0 : std::bit_cast<double>(ToLong(bits));
}

bool Approximately(float a, float b, float tolerance)
{
    return MiscToolsCommon::Approximately(a, b, tolerance);
}

bool Approximately(double a, double b, double tolerance)
{
    return std::abs(a - b) < tolerance;
}

float ClampAngle(float value, float min, float max)
{
    // A positive difference means that the value lies below the minimum: 320 between -30 and 30 is
    // 10 short of -30 and gives -30.
    if (DeltaAngle(value, min) > 0)
        return min;
    return DeltaAngle(value, max) < 0 ? max : value;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return MiscToolsCommon::AngleSigned(from, to, axis);
}

} // namespace HelpTools
