#pragma once

#include "engine/base/Math.h"

namespace engine {

class Tracked;

/// Places and sizes are cut off here, because larger ones overflow in the libraries' arithmetic.
inline constexpr float WORLD_EXTENT = 1e5f;

inline Vector3 WithinWorld(Vector3 vector)
{
    return glm::clamp(vector, -WORLD_EXTENT, WORLD_EXTENT);
}

/// Guards the way into the physics and navigation libraries: logs an error about `what` unless it is finite.
bool AcceptFinite(Vector3 value, const char* what, const Tracked* about = nullptr);
bool AcceptFinite(float value, const char* what, const Tracked* about = nullptr);

} // namespace engine
