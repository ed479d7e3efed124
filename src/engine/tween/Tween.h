#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"

#include <functional>
#include <memory>

namespace engine {

NAMED_ENUM(Easing, Linear, InQuad, OutQuad, InOutQuad, InQuart);
NAMED_ENUM(LoopMode, Restart, BackAndForth);

/// Maps a share of a tween's time, from 0 to 1, to a share of its way.
float Ease(Easing easing, float share);

class Timeline;

/// A handle to a change that is spread over game time. The change runs whether or not the handle is kept, goes on while
/// its owner is inactive, and ends silently with it. On a handle that is empty or has ended, every call does nothing.
///
///     slide = TweenLocalY(panel).To(0, 0.3f).After(0.1f).Eased(Easing::Linear).OnComplete(BIND(OnShown));
class TweenHandle {
public:
    static constexpr int FOR_EVER = -1;

    /// Shows a share of the way, from 0 to 1.
    using Blend = std::function<void(float)>;

    TweenHandle() = default;

    /// The general form; `Tweened` has the usual ones. `begin` is called when the delay ends, to read the start value.
    static TweenHandle Start(const Tracked* owner, float seconds, std::function<Blend()> begin);

    TweenHandle After(float delaySeconds) const;
    /// A tween begins as `OutQuad` and a sequence as `Linear`.
    TweenHandle Eased(Easing easing) const;
    /// Plays `times` times in all, each way counting as one. The delay is not repeated.
    TweenHandle Looped(int times, LoopMode mode = LoopMode::Restart) const;

    /// After each new value.
    TweenHandle OnStep(Delegate<> handler) const;
    TweenHandle OnComplete(Delegate<> handler) const;
    /// After the completion, or when it is killed.
    TweenHandle OnEnd(Delegate<> handler) const;

    /// True during the delay too.
    bool IsRunning() const;
    /// Jumps to the end; an endless tween jumps to the end of its present loop.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;

protected:
    explicit TweenHandle(std::shared_ptr<Timeline> started);

    std::weak_ptr<Timeline> timeline;

    friend class TweenSequence;
};

/// Tweens and pauses that play in turn, and are eased, looped, completed and killed as one.
///
///     pulse = TweenSequence(this).Pause(1).Then(TweenLocalScale(icon).To(big, 0.4f)).Looped(TweenHandle::FOR_EVER);
class TweenSequence : public TweenHandle {
public:
    explicit TweenSequence(const Tracked* owner);

    /// Takes over a tween that was just made and set up. An endless one throws.
    TweenSequence Then(const TweenHandle& next) const;
    TweenSequence Pause(float seconds) const;
};

} // namespace engine
