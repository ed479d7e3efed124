/*
 * Runs a scale tween from the moment the object is enabled until it is disabled. The pause comes
 * first in the sequence, and the easing and loop settings are put on the sequence as a whole.
 */
#include "game/ui/tweens/AnimationScale.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"

REGISTER_COMPONENT(AnimationScale);

void AnimationScale::Describe(Fields& field)
{
    field("_endValueScale", endValueScale);
    field("_scalingDuration", scalingDuration);
    field("_delayTime", delayTime);
    field("_loopsCount", loopsCount);
    field("_easeAnimation", easeAnimation);
    field("_loopType", loopType);
}

void AnimationScale::OnEnable()
{
    sequence = TweenSequence(this)
                   .Pause(delayTime)
                   .Then(TweenLocalScale(&Object()).To(Vector3(endValueScale), scalingDuration))
                   .Eased(easeAnimation)
                   .Looped(loopsCount, loopType);
}

void AnimationScale::OnDisable()
{
    // The tween has to end before the reset, or it could overwrite the scale again. The next run
    // then starts from the same size.
    sequence.Kill();
    Object().SetLocalScale(startLocalScale);
}
