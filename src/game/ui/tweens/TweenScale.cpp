/*
 * Blends an object's scale to tweenScale and back in two equal halves, one step a frame.
 */
#include "game/ui/tweens/TweenScale.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(TweenScale);

void TweenScale::Describe(Fields& field)
{
    TweenBase::Describe(field);
    field("animationType", animationType);
    field("tweenScale", tweenScale);
    field("tweenDuration", tweenDuration);
}

Routine TweenScale::Animate()
{
    tweenInProgress = animationType == AnimationType::Wow;
    const float half = tweenDuration / 2;
    for (const bool growing : {true, false}) {
        for (float elapsed = 0; tweenInProgress && elapsed < half; elapsed += Time::Delta()) {
            // With a duration of 0.5, half is 0.25, so an elapsed time of 0.125 gives a blend of
            // 0.5 both ways.
            Object().SetLocalScale(Lerp(startScale, tweenScale, growing ? elapsed / half : 1 - elapsed / half));
            co_await NextFrame();
        }
    }
    // The way back ends just short of startScale, and this closes the gap.
    if (setToInitialStateAtStop)
        OnSetToInitialState();
    tweenInProgress = false;
}
