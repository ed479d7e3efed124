#pragma once

#include <DetourNavMeshQuery.h>

namespace engine {

/// Lets a search onto the areas of a mask. A polygon's flags are the bit of its area, or 0 once it is cut off.
/// Only the sources of this folder include this header.
inline dtQueryFilter AreaFilter(int areaMask)
{
    // Detour's constructor sets the cost of each of its areas one by one, some 260 instructions, and the crowd asks
    // for a filter a few times a walker each frame; a copy is a handful.
    static const dtQueryFilter everyArea;
    dtQueryFilter filter = everyArea;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

} // namespace engine
