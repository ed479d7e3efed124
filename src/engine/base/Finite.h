#pragma once

#include "engine/base/Math.h"

#include <cmath>

// For what comes from a peer: no component is infinite or not a number.
namespace engine {

inline bool IsFinite(Vector2 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

inline bool IsFinite(Vector3 vector)
{
    return IsFinite(Vector2(vector)) && std::isfinite(vector.z);
}

inline bool IsFinite(Quaternion rotation)
{
    return IsFinite(Vector3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

} // namespace engine
