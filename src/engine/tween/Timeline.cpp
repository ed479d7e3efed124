/*
 * Plays a tween or a sequence by turning elapsed time into a loop number and a share of that loop,
 * which the easing turns into a share of the way. Advance and Complete both go through Seek and
 * Show. A sequence hands its eased time to its parts, which take the same path through SeekAsPart
 * but are not ended until the sequence is, so that a further loop can wind them back.
 */
#include "engine/tween/Timeline.h"

#include "engine/base/Logger.h"
#include "engine/base/Numbers.h"

#include <stdexcept>

namespace engine {
namespace {

/// Frame times are floats, and thirty of them must make half a second.
constexpr double SLACK = 1e-5;

} // namespace

void Timeline::Advance(double delta)
{
    elapsed += delta;
    const double time = elapsed - delay;
    if (time < -SLACK)
        return;
    if (IsOverAt(time))
        Complete();
    else
        Seek(std::max(time, 0.0));
}

void Timeline::Complete()
{
    // Seek runs callbacks, and one of them may call Complete again; the flag turns that inner call
    // away.
    if (!IsRunning() || std::exchange(completing, true))
        return;
    // Gives an endless timeline an end at the close of its present loop: in loop 2, counted from
    // 0, loops becomes 3.
    if (loops == TweenHandle::FOR_EVER)
        loops = loop + 1;
    Seek(Length());
    End(true);
}

void Timeline::Kill()
{
    End(false);
}

void Timeline::End(bool completed)
{
    if (!IsRunning())
        return;
    // Set before any callback, so that one which kills this again finds it ended and onEnd is not
    // repeated.
    ended = true;
    for (const Part& part : parts)
        part.timeline->Kill();
    if (completed && Owner())
        Guarded(Owner(), onComplete);
    if (Owner())
        Guarded(Owner(), onEnd);
}

void Timeline::AddPart(std::shared_ptr<Timeline> part)
{
    if (part->loops == TweenHandle::FOR_EVER || part->isPart || isPart || part.get() == this)
        throw std::invalid_argument("A sequence takes only tweens that end and are in no other sequence");
    part->isPart = true;
    // With 1 s already filled, a part of 0.4 s delayed by 0.1 starts at 1 and moves the end to
    // 1.5. Its delay and loops must be set by now.
    const double start = std::exchange(seconds, seconds + part->delay + part->Length());
    parts.push_back({start, std::move(part)});
}

double Timeline::Length() const
{
    return seconds * loops;
}

bool Timeline::IsOverAt(double time) const
{
    return loops != TweenHandle::FOR_EVER && time >= Length() - SLACK;
}

void Timeline::Seek(double time)
{
    // Runs once, at the first seek after the delay.
    if (begin)
        blend = std::exchange(begin, nullptr)();

    // Holds at the end and for a length of 0, where the division below would name a loop too many
    // or divide by zero. Otherwise 1.25 s in loops of 0.5 gives loop 2, share 0.5.
    int newLoop = std::max(loops, 1) - 1;
    double share = 1;
    if (!IsOverAt(time) && seconds > 0) {
        newLoop = ToInt(time / seconds);
        share = time / seconds - newLoop;
    }
    if (newLoop != loop && !parts.empty()) {
        // Every part must see the edge of the loop that is left, and be wound to the edge of the next.
        const double edge = newLoop > loop ? 1 : 0;
        Show(loop, edge);
        Show(newLoop, 1 - edge);
    }
    loop = newLoop;
    Show(loop, share);
    if (IsRunning())
        onStep();
}

void Timeline::Show(int inLoop, double share)
{
    if (!IsRunning())
        return;
    const bool back = loopMode == LoopMode::BackAndForth && inLoop % 2 == 1;
    const float way = Ease(easing, static_cast<float>(back ? 1 - share : share));
    if (blend)
        blend(way);
    else
        ShowParts(way * seconds);
}

void Timeline::ShowParts(double time)
{
    // Parts may share a value, so going back they undo it in the reverse order.
    const bool back = time < std::exchange(partsShownAt, time);
    for (size_t i = 0, count = parts.size(); i < count && IsRunning(); ++i) {
        // The copy keeps the part alive while its callbacks run.
        const Part part = parts[back ? count - 1 - i : i];
        part.timeline->SeekAsPart(time - part.start - part.timeline->delay);
    }
}

void Timeline::SeekAsPart(double time)
{
    const bool due = time >= -SLACK;
    // A part whose turn has not come is left alone, so its begin reads the start value only when
    // due. One already shown is wound back to 0.
    if (!IsRunning() || (!due && !shownAsPartAt))
        return;

    const bool over = due && IsOverAt(time);
    const double clamped = over ? Length() : std::max(time, 0.0);
    // A finished part gets the same clamped time in each frame; without this its onStep and
    // onComplete would repeat.
    if (due && shownAsPartAt == clamped)
        return;
    shownAsPartAt = due ? std::optional(clamped) : std::nullopt;
    Seek(clamped);
    if (over && IsRunning())
        Guarded(Owner(), onComplete);
}

} // namespace engine
