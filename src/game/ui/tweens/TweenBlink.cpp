/*
 * Switches a group of objects on and off by a timer that counts frame times, starting with them
 * shown.
 */
#include "game/ui/tweens/TweenBlink.h"

#include "engine/content/Fields.h"
#include "game/core/tools/MiscTools.h"

REGISTER_COMPONENT(TweenBlink);

void TweenBlink::Describe(Fields& field)
{
    TweenBase::Describe(field);
    field("showingTime", showingTime);
    field("pauseTime", pauseTime);
    field("objectsToAnimate", objectsToAnimate);
    field("stateOnAwake", stateOnAwake);
}

void TweenBlink::SetState(bool shown)
{
    state = shown;
    MiscTools::SetObjectsActivity(objectsToAnimate, shown);
}

Routine TweenBlink::Animate()
{
    tweenInProgress = true;
    SetState(true);
    for (float counter = 0; tweenInProgress;) {
        // The limit depends on the present phase. The frame that switches adds no time, so with
        // frames of 0.25 s a setting of 0.5 s lasts 0.75 s.
        if (counter >= (state ? showingTime : pauseTime)) {
            counter = 0;
            SetState(!state);
        } else {
            counter += Time::Delta();
        }
        co_await NextFrame();
    }
}
