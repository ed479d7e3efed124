/*
 * Keeps the running timelines in one list and moves them on once a frame in the Tweens phase. The
 * list owns them while handles hold weak links, so dropping a handle stops nothing. A setter
 * changes the timeline in place and returns a copy of the handle, so chained calls all work on the
 * same tween. A sequence is a timeline in the same list, and what it takes over leaves the list to
 * be driven by it.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Logger.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tween/Timeline.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<Timeline>> playing;

void AdvanceAll()
{
    // What a callback starts is appended, and gets its first step in the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Refers to the timeline and not to its slot in the list, because a callback that starts a
        // tween may move the list's storage.
        Timeline& timeline = *playing[i];
        // A part gets its time from its sequence, and a step here would move it twice.
        if (!timeline.IsRunning() || timeline.IsPart())
            continue;
        try {
            timeline.Advance(Time::Delta());
        } catch (...) {
            // A tween that throws is logged and ended alone; the others still get their step.
            Logger::CurrentException(timeline.Owner());
            timeline.Kill();
        }
    }

    // The captures of an ended tween may start another as they go, so they go after the list is whole again.
    const auto isOver = [](const auto& timeline) { return !timeline->IsRunning() || timeline->IsPart(); };
    // Parts are dropped here while still running, since their sequence has shared ownership of
    // them from AddPart on.
    std::vector<std::shared_ptr<Timeline>> over;
    std::ranges::copy_if(playing, std::back_inserter(over), isOver);
    std::erase_if(playing, isOver);
}

const FrameHook advance(Phase::Tweens, AdvanceAll);
// The list is emptied before the old timelines die, so a tween started by their captures is added
// to a whole list.
const FrameHook dropAll(Phase::Shutdown, [] { std::exchange(playing, {}); });

/// Also turns NaN into 0.
double NotNegative(float seconds)
{
    return seconds > 0 ? seconds : 0;
}

// The lock holds the timeline until the change is done, even if a callback ends it meanwhile.
template <class Change>
void IfRunning(const std::weak_ptr<Timeline>& link, Change change)
{
    if (const auto timeline = link.lock(); timeline && timeline->IsRunning())
        change(*timeline);
}

} // namespace

// Each curve gives 0 at 0 and 1 at 1, so easing never moves the ends.
float Ease(Easing easing, float share)
{
    const float rest = 1 - share;
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::InQuad:
        return share * share;
    case Easing::OutQuad:
        return 1 - rest * rest;
    case Easing::InOutQuad:
        // The halves meet at 0.5, where both give 0.5; a share of 0.25 gives 0.125 and one of 0.75
        // gives 0.875.
        return share < 0.5f ? 2 * share * share : 1 - 2 * rest * rest;
    case Easing::InQuart:
        return share * share * share * share;
    }
    return share;
}

TweenHandle::TweenHandle(std::shared_ptr<Timeline> started) : timeline(started)
{
    playing.push_back(std::move(started));
}

// Only stores begin, so the setters chained after it take effect before the start value is read.
TweenHandle TweenHandle::Start(const Tracked* owner, float seconds, std::function<Blend()> begin)
{
    auto tween = std::make_shared<Timeline>(owner);
    tween->seconds = NotNegative(seconds);
    tween->easing = Easing::OutQuad;
    tween->begin = std::move(begin);
    return TweenHandle(std::move(tween));
}

TweenHandle TweenHandle::After(float delaySeconds) const
{
    // Replaces an earlier delay and does not add to it. It counts from the tween's first step, not
    // from this call.
    IfRunning(timeline, [&](Timeline& tween) { tween.delay = NotNegative(delaySeconds); });
    return *this;
}

TweenHandle TweenHandle::Eased(Easing easing) const
{
    IfRunning(timeline, [&](Timeline& tween) { tween.easing = easing; });
    return *this;
}

TweenHandle TweenHandle::Looped(int times, LoopMode mode) const
{
    IfRunning(timeline, [&](Timeline& tween) {
        // Any negative count means endless, and 0 plays once.
        tween.loops = times < 0 ? FOR_EVER : std::max(times, 1);
        tween.loopMode = mode;
    });
    return *this;
}

TweenHandle TweenHandle::OnStep(Delegate<> handler) const
{
    IfRunning(timeline, [&](Timeline& tween) { tween.onStep = std::move(handler); });
    return *this;
}

TweenHandle TweenHandle::OnComplete(Delegate<> handler) const
{
    IfRunning(timeline, [&](Timeline& tween) { tween.onComplete = std::move(handler); });
    return *this;
}

TweenHandle TweenHandle::OnEnd(Delegate<> handler) const
{
    IfRunning(timeline, [&](Timeline& tween) { tween.onEnd = std::move(handler); });
    return *this;
}

bool TweenHandle::IsRunning() const
{
    const auto tween = timeline.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Complete() const
{
    IfRunning(timeline, std::mem_fn(&Timeline::Complete));
}

void TweenHandle::Kill() const
{
    IfRunning(timeline, std::mem_fn(&Timeline::Kill));
}

// Has no length until Then or Pause adds some. Left empty, it completes at its first step, so it
// must be filled before the next Tweens phase.
TweenSequence::TweenSequence(const Tracked* owner) : TweenHandle(std::make_shared<Timeline>(owner)) {}

TweenSequence TweenSequence::Then(const TweenHandle& next) const
{
    // An empty handle locks to nothing and is passed over.
    if (const auto part = next.timeline.lock())
        IfRunning(timeline, [&](Timeline& sequence) { sequence.AddPart(part); });
    return *this;
}

TweenSequence TweenSequence::Pause(float seconds) const
{
    // Only moves the end on: after 0.4 s of parts, a pause of 1 makes the next part start at 1.4.
    IfRunning(timeline, [&](Timeline& sequence) { sequence.seconds += NotNegative(seconds); });
    return *this;
}

} // namespace engine
