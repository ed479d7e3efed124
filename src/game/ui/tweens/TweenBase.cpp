/*
 * Gives small animations a common life: Init records the state at rest, Play runs the Animate
 * routine, and Stop ends it and may restore that state. Derived routines share tweenInProgress,
 * which Play checks to refuse a second start.
 */
#include "game/ui/tweens/TweenBase.h"

#include "engine/content/Fields.h"

void TweenBase::Describe(Fields& field)
{
    field("restartIfInProgress", restartIfInProgress);
    field("setToInitialStateAtStop", setToInitialStateAtStop);
}

void TweenBase::Init()
{
    if (isInited)
        return;
    OnInit();
    // A later Init must not take a half-played state for the initial one.
    isInited = true;
}

void TweenBase::Play()
{
    if (!Object().IsActiveInScene() || !isInited || !IsParametersValid() || (tweenInProgress && !restartIfInProgress))
        return;
    // Ends a run that is still going before its handle is replaced.
    Stop();
    animation = Animate();
}

void TweenBase::Stop()
{
    if (!isInited)
        return;
    tweenInProgress = false;
    animation.Stop();
    if (setToInitialStateAtStop)
        OnSetToInitialState();
}

void TweenBase::SetToInitialState()
{
    if (isInited)
        OnSetToInitialState();
}

Routine TweenBase::Animate()
{
    tweenInProgress = true;
    co_await NextFrame();
    tweenInProgress = false;
}
