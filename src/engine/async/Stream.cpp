/*
 * Builds counting streams on two sources: the frame event, raised in the Streams phase, and timed
 * jobs that queue their own successor. A count starts at 0 whenever a sink is connected.
 */
#include "engine/async/Stream.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine::Streams {

namespace {

using Sink = Stream<std::int64_t>::Sink;

Event<> frame;
const FrameHook raiseFrame(Phase::Streams, [] { frame(); });
const FrameHook releaseSubscribers(Phase::Shutdown, [] { frame.Clear(); });

/// Without a period it ticks once.
void ScheduleTick(Sink sink, double due, std::optional<float> period, std::int64_t count)
{
    Scheduler::AtGameTime(due, [=] {
        if (!sink)
            return;
        // Queued before the sink is called, and reckoned from `due` instead of the present time: a
        // tick due at 2.0 with period 0.5 that runs at 2.03 is followed by one at 2.5.
        if (period)
            ScheduleTick(sink, due + *period, period, count + 1);
        Guarded(sink.Receiver(), [&] { sink(count); });
    });
}

} // namespace

Stream<std::int64_t> EveryFrame()
{
    return Stream<std::int64_t>(
        [](Sink sink) { frame += {sink.Receiver(), [sink, count = std::int64_t(0)]() mutable { sink(count++); }}; });
}

Stream<std::int64_t> Interval(float seconds)
{
    return Interval(seconds, seconds);
}

Stream<std::int64_t> Interval(float firstAfter, float period)
{
    return Stream<std::int64_t>([=](Sink sink) {
        // Negative seconds become 0. A period of 0 leaves `due` unchanged and so ticks once a
        // frame.
        ScheduleTick(std::move(sink), Time::PreciseNow() + std::max(0.f, firstAfter), std::max(0.f, period), 0);
    });
}

Stream<std::int64_t> After(float seconds)
{
    return Stream<std::int64_t>([=](Sink sink) {
        ScheduleTick(std::move(sink), Time::PreciseNow() + std::max(0.f, seconds), std::nullopt, 0);
    });
}

} // namespace engine::Streams
