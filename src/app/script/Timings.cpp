/*
 * Collects frame durations and turns them into one line of JSON on request. A report sorts the
 * frames in place for its percentiles and then empties the list, while game time, processor time
 * and the registered counters stay as running totals of which only the growth is printed. Memory
 * is a fresh reading, not a difference.
 */
#include "app/script/Timings.h"

#include "app/script/Registry.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace app {

namespace {

template <class T>
T GrowthOf(T& last, T now)
{
    // Stores the new total and subtracts the old one: with 120 in last and 150 in now, it gives 30
    // and leaves 150.
    return now - std::exchange(last, now);
}

struct Memory {
    double residentMegabytes = 0;
    double peakMegabytes = 0;
};

/// What the process holds now and the most it has held. Both come from one reading: the kernel keeps its memory
/// counters per processor, and the peak that getrusage gives can lag behind the present that /proc/self/statm sums.
Memory ReadMemory()
{
    Memory memory;
    // If the file cannot be opened, both figures stay 0 and the report still comes out.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kilobytes = 0;
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1)
                memory.residentMegabytes = kilobytes / 1024.0;
            else if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
                memory.peakMegabytes = kilobytes / 1024.0;
        }
        std::fclose(status);
    }
    return memory;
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
    // A counter met for the first time starts from 0 in totals, so its first report gives the
    // whole total.
    for (const auto& [name, total] : Registry::Instance().counters)
        line += fmt::format(R"(,"{}":{})", name, GrowthOf(totals[name], total()));
    frameMilliseconds.clear();
    const Memory memory = ReadMemory();
    return line +
           fmt::format(R"(,"rss_mb":{:.1f},"peak_rss_mb":{:.1f}}})", memory.residentMegabytes, memory.peakMegabytes);
}

// Expects sorted frames. The rank is rounded up: 150 frames at 99 percent give (14850 + 99) / 100
// = 149, which is index 148.
float Timings::Percentile(int percent) const
{
    if (frameMilliseconds.empty())
        return 0;
    const size_t rank = (frameMilliseconds.size() * percent + 99) / 100;
    return frameMilliseconds[rank - 1];
}

} // namespace app
