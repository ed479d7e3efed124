#include "app/script/Timings.h"

#include "app/script/Registry.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace {

template <class T>
T GrowthOf(T& last, T now)
{
    return now - std::exchange(last, now);
}

double PeakMegabytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// What the process holds in memory now, which the peak hides once it has passed.
double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

} // namespace

void Timings::AddFrame(std::chrono::nanoseconds duration)
{
    frameMilliseconds.push_back(std::chrono::duration<float, std::milli>(duration).count());
}

std::string Timings::Report()
{
    std::ranges::sort(frameMilliseconds);
    std::string line = fmt::format(
        R"({{"frames":{},"game_seconds":{:.3f},"cpu_ms":{:.1f},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f})",
        frameMilliseconds.size(), GrowthOf(gameSeconds, engine::Time::PreciseNow()),
        GrowthOf(cpuMilliseconds, 1000.0 * std::clock() / CLOCKS_PER_SEC), Percentile(50), Percentile(99));
    for (const auto& [name, total] : Registry::Instance().counters)
        line += fmt::format(R"(,"{}":{})", name, GrowthOf(totals[name], total()));
    frameMilliseconds.clear();
    return line + fmt::format(R"(,"rss_mb":{:.1f},"peak_rss_mb":{:.1f}}})", ResidentMegabytes(), PeakMegabytes());
}

float Timings::Percentile(int percent) const
{
    if (frameMilliseconds.empty())
        return 0;
    const size_t rank = (frameMilliseconds.size() * percent + 99) / 100;
    return frameMilliseconds[rank - 1];
}

} // namespace app
