/*
 * Plays a tween at once and then every three seconds when the count changes to one or more, and
 * cancels the calls when it drops below one.
 */
#include "game/ui/indicators/AnimatedNumericIndicator.h"

#include "engine/content/Fields.h"
#include "game/ui/tweens/TweenBase.h"

constexpr float ANIMATION_PERIOD = 3;

REGISTER_COMPONENT(AnimatedNumericIndicator);

void AnimatedNumericIndicator::Describe(Fields& field)
{
    NumericIndicator::Describe(field);
    field("tweenBase", tweenBase);
}

void AnimatedNumericIndicator::SetValue(int count)
{
    // Setting the same count again leaves the running repetition undisturbed.
    if (count == Value())
        return;
    NumericIndicator::SetValue(count);
    if (count < 1)
        CancelAllCalls();
    else
        CallRepeating(0, ANIMATION_PERIOD, BIND(Animate));
}

void AnimatedNumericIndicator::Animate()
{
    if (tweenBase)
        tweenBase->Play();
}
