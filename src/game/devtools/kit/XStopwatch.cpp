/*
 * Keeps a single stopwatch for the whole program, so timings cannot be nested: another `Start`
 * discards the steps collected so far. `Start` resets the watch, `Next` adds a line to the buffer,
 * and `Stop` adds the last line and logs them together.
 */
#include "game/devtools/kit/XStopwatch.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "game/Engine.h"
#include "game/core/logging/Log.h"

namespace {

struct Stopwatch {
    double startedAt = 0;
    bool running = false;
    int index = 0;
    std::string buffer;
    std::int64_t lastMilliseconds = 0;
    std::string marker;

    /// Whole milliseconds since the start, as a reading of the watch shows them.
    std::int64_t Milliseconds() const { return running ? ToLong((Time::Real() - startedAt) * 1000) : 0; }
};

Stopwatch& Shared()
{
    static Stopwatch stopwatch;
    return stopwatch;
}

} // namespace

void XStopwatch::Start(std::string_view marker)
{
    Stopwatch& watch = Shared();
    watch.marker = marker;
    watch.buffer.clear();
    watch.index = 0;
    watch.lastMilliseconds = 0;
    watch.startedAt = Time::Real();
    watch.running = true;
    Log::Error(
        Format("<color=white>[{0}]    _{1}_  {2}  {3}</color>", "XStopwatch", "Start", Time::FrameNumber(), marker));
}

void XStopwatch::Next(std::string_view marker)
{
    Stopwatch& watch = Shared();
    const std::int64_t now = watch.Milliseconds();
    // Shows the time since the previous step, not since the start: readings of 12 and 30 are
    // written as 12 and 18.
    watch.buffer += Format("Index: {0}; Milliseconds: {1};  {2}  {3}\n", watch.index, now - watch.lastMilliseconds,
                           Time::FrameNumber(), marker);
    watch.lastMilliseconds = now;
    ++watch.index;
}

void XStopwatch::Stop(std::string_view marker)
{
    // Has to come before `running` is cleared, because a stopped watch reads 0 and the last step
    // would lose its time.
    Next(marker);
    Stopwatch& watch = Shared();
    // One entry, so that the steps stay under their heading whatever else is logged.
    Log::Error(Format("<color=yellow>[{0}]    _{1}_  {2}  {3}</color>\n", "XStopwatch", "Stop", Time::FrameNumber(),
                      watch.marker) +
               Format("<color=yellow>{0}</color>", watch.buffer));
    watch.running = false;
    watch.buffer.clear();
    watch.index = 0;
}

const std::string& XStopwatch::Buffer()
{
    // This is the live buffer, which `Start` and `Stop` empty, so copy the text to keep it.
    return Shared().buffer;
}
