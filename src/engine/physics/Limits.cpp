/*
 * Turns away infinite values and NaN, logging an error for each refusal.
 */
#include "engine/physics/Limits.h"

#include "engine/base/Logger.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

bool AcceptFinite(Vector3 value, const char* what, const Tracked* about)
{
    // Stops at the first bad component, so a vector logs one error at most.
    return AcceptFinite(value.x, what, about) && AcceptFinite(value.y, what, about) &&
           AcceptFinite(value.z, what, about);
}

bool AcceptFinite(float value, const char* what, const Tracked* about)
{
    if (std::isfinite(value))
        return true;
    Logger::Error(fmt::format("Refused {} that is not finite", what), about);
    return false;
}

} // namespace engine
