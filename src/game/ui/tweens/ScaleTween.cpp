#include "game/ui/tweens/ScaleTween.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"

REGISTER_COMPONENT(ScaleTween);

void ScaleTween::Describe(Fields& field)
{
    field("onDownScale", onDownScale);
    field("tweenDuration", tweenDuration);
    field("startDelay", startDelay);
    field.Method(BIND(ButtonDown));
}

void ScaleTween::OnEnable()
{
    legs.Stop();
    ButtonDown();
}

void ScaleTween::ButtonDown()
{
    if (tweenDuration <= 0)
        return Object().SetLocalScale(onDownScale);

    Object().SetLocalScale(onUpScale);
    tweenStartingScale = onUpScale;
    tweenTargetScale = onDownScale;
    if (!legs.IsRunning())
        CallAfter(startDelay, BIND(StartLegs));
}

void ScaleTween::StartLegs()
{
    if (Object().IsActiveInScene() && !legs.IsRunning())
        legs = PlayLegs();
}

// The legs go on at rest too, so a later press only gives the present one new ends. A duration taken away meanwhile
// ends them at the resting size.
Routine ScaleTween::PlayLegs()
{
    while (true) {
        for (float elapsed = 0; elapsed < tweenDuration; elapsed += Pointers::FrameTime()) {
            Object().SetLocalScale(Lerp(tweenStartingScale, tweenTargetScale, elapsed / tweenDuration));
            co_await NextFrame();
        }
        Object().SetLocalScale(tweenTargetScale);
        if (tweenDuration <= 0) {
            Object().SetLocalScale(onUpScale);
            co_return;
        }
        tweenStartingScale = std::exchange(tweenTargetScale, onUpScale);
    }
}
