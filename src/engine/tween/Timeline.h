#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace engine {

/// What a `TweenHandle` points at: one tween, or a sequence of others. Any callback may end it or destroy its owner,
/// so whoever calls it holds it, and it asks `IsRunning` again after every call to the outside.
class Timeline {
public:
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    explicit Timeline(const Tracked* owner) : owner(owner) {}

    bool IsRunning() const { return !ended && owner.Get(); }
    const Tracked* Owner() const { return owner.Get(); }

    /// Moves a timeline that is not part of another on, and ends it when it completes.
    void Advance(double delta);
    void Complete();
    void Kill();

    void AddPart(std::shared_ptr<Timeline> part);
    bool IsPart() const { return isPart; }

    double seconds = 0; ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Easing easing = Easing::Linear;
    std::function<TweenHandle::Blend()> begin;
    Delegate<> onStep;
    Delegate<> onComplete;
    Delegate<> onEnd;

private:
    double Length() const;
    bool IsOverAt(double time) const;
    /// Shows the state at a time after the delay.
    void Seek(double time);
    void Show(int inLoop, double share);
    void ShowParts(double time);
    void SeekAsPart(double time);
    void End(bool completed);

    WeakLink owner;
    TweenHandle::Blend blend;
    std::vector<Part> parts;
    double elapsed = 0;
    int loop = 0;
    double partsShownAt = 0;
    std::optional<double> shownAsPartAt;
    bool isPart = false;
    bool completing = false;
    bool ended = false;
};

} // namespace engine
