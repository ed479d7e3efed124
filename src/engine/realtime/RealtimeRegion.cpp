/*
 * Looks up regions by code and tells whether a first ping is still awaited; a region being
 * measured again does not count, and `RegionPinger` leaves the asking to the session's client.
 */
#include "engine/realtime/RealtimeRegion.h"

#include "engine/realtime/RealtimeSession.h"

#include <algorithm>

namespace engine {

std::shared_ptr<RealtimeRegion> RegionList::Find(std::string_view code) const
{
    const auto found = std::ranges::find(regions, code, &RealtimeRegion::code);
    return found != regions.end() ? *found : nullptr;
}

bool RegionList::IsPinging() const
{
    return std::ranges::any_of(
        regions, [](const auto& region) { return region->ping == RealtimeRegion::UNMEASURED && region->isPinging; });
}

void RegionPinger::Start()
{
    TheSession().client.PingRegion(region);
}

} // namespace engine
