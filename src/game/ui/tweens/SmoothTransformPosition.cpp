/*
 * Slides an object to the place it had on waking. Enabling it or a subscribed event leads to
 * StartMoving, which asks the virtual GetStartPosition where to begin and runs a delayed tween
 * from there.
 */
#include "game/ui/tweens/SmoothTransformPosition.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/tween/Tweened.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(SmoothTransformPosition);

void SmoothTransformPosition::Describe(Fields& field)
{
    field("deltaStartpos", deltaStartpos);
    field("delayBefore", delayBefore);
    field("activateOnEnable", activateOnEnable);
    field("deactivateOnPPkey", deactivateOnPPkey);
    field("ActivateOnEvent", activateOnEvent);
    field("id", id);
    field("tweenDuration", tweenDuration);
}

void SmoothTransformPosition::OnWake()
{
    SetEndPosition();
    if (!activateOnEvent)
        return;
    for (const EventId event : id)
        Dispatcher::Subscribe(event, BIND(EventActivator));
}

void SmoothTransformPosition::OnEnable()
{
    // A preference that was never stored counts as 0 and lets the slide go ahead.
    if (activateOnEnable && !(deactivateOnPPkey && Preferences::GetInt("ScoresBoxState", 0) != 0))
        StartMoving();
}

void SmoothTransformPosition::OnDisable()
{
    if (!tweener.IsRunning())
        return;
    tweener.Kill();
    // A slide that is cut short leaves the object at its offset, not halfway.
    Object().SetLocalPosition(endPosition + deltaStartpos);
}

void SmoothTransformPosition::StartMoving()
{
    if (!Object().IsActiveInScene() || tweener.IsRunning())
        return;
    // Set before the delay, so the object waits at the start. This call must also come before
    // tweenDuration is read below, since an override may change it.
    Object().SetLocalPosition(GetStartPosition());
    tweener = TweenLocalPosition(&Object()).To(endPosition, tweenDuration).After(delayBefore);
}
