#pragma once

#include <DetourNavMeshQuery.h>

namespace engine {

/// Lets a search onto the areas of a mask. A polygon's flags are the bit of its area, or 0 once it is cut off.
/// Only the sources of this folder include this header.
inline dtQueryFilter AreaFilter(int areaMask)
{
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

} // namespace engine
