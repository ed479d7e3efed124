#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RealtimeRegion {
    static constexpr int UNMEASURED = 9999;

    std::string code;
    int ping = UNMEASURED; ///< In milliseconds.
    bool isPinging = false;
};

/// The regions that the relay offers. It is shared, so its pings change while it is held.
struct RegionList {
    std::vector<std::shared_ptr<RealtimeRegion>> regions;

    std::shared_ptr<RealtimeRegion> Find(std::string_view code) const;
    /// Whether the first measurement of some region is still under way.
    bool IsPinging() const;
};

/// Measures the ping of one region, as often as it is started.
class RegionPinger {
public:
    explicit RegionPinger(std::shared_ptr<RealtimeRegion> region) : region(std::move(region)) {}

    /// Without a connection it is done at once, and the region keeps its last ping.
    void Start();
    bool IsDone() const { return !region->isPinging; }

private:
    std::shared_ptr<RealtimeRegion> region;
};

} // namespace engine
