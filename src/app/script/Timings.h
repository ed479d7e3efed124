#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace app {

/// What the frames since the last report have cost.
class Timings {
public:
    void AddFrame(std::chrono::nanoseconds duration);
    /// One line of JSON. The next report starts from here.
    std::string Report();

private:
    float Percentile(int percent) const;

    std::vector<float> frameMilliseconds;
    double gameSeconds = 0;
    double cpuMilliseconds = 0;
    std::map<std::string, std::int64_t> totals;
};

} // namespace app
