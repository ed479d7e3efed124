/*
 * Loops a swipe hint: the arrows, the hand and the circle fade in one after another, the hand
 * slides to the right, then circle and hand fade out and the hand returns. `Play` ends a loop that
 * is still running before it starts a new one, so that two never move the same hand. `Stop` ends
 * the loop and hides the wrapper, and the event for skipping the tutorial leads there too.
 */
#include "game/tutorials/battle/SwipeLessonAnimation.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(SwipeLessonAnimation);

namespace {

constexpr float THRESHOLD = 0.99f;
constexpr float HAND_MOVE_LENGTH = 400;
constexpr float PAUSE = 0.5f;

} // namespace

void SwipeLessonAnimation::Describe(Fields& field)
{
    field("wrapper", wrapper);
    field("sprArrowLeft", sprArrowLeft);
    field("sprArrowRight", sprArrowRight);
    field("sprHand", sprHand);
    field("sprCircle", sprCircle);
    field("handWrapper", handWrapper);
    field("fadingSpeed", fadingSpeed);
    field("handFadingRatio", handFadingRatio);
    field("circleFadingRatio", circleFadingRatio);
    field("moveSpeed", moveSpeed);
}

void SwipeLessonAnimation::OnWake()
{
    Dispatcher::Subscribe(EventId::BattleTutorialSkipping, BIND(Stop));
}

void SwipeLessonAnimation::Play()
{
    wrapper->SetActive(true);
    animationRoutine.Stop();
    animationRoutine = Animate();
}

void SwipeLessonAnimation::Stop()
{
    animationRoutine.Stop();
    wrapper->SetActive(false);
}

Routine SwipeLessonAnimation::Animate()
{
    for (;;) {
        // Not awaited, so that both arrows fade together. They are not faded out at the end of a
        // round, so later rounds find them at their target and go straight on to the pause.
        Fade(sprArrowRight, 1, 1);
        co_await Fade(sprArrowLeft, 1, 1);
        co_await Seconds(PAUSE);
        co_await Fade(sprHand, 1, handFadingRatio);
        co_await Seconds(PAUSE);
        co_await Fade(sprCircle, 1, circleFadingRatio);
        co_await Seconds(PAUSE);

        // The goal is fixed once, before the first step. At the default 1.25 a frame the 400 units
        // take 320 frames, a little over 5 seconds at 60 frames a second. `moveSpeed` must be
        // positive, or the loop does not end.
        for (const float goal = handWrapper->LocalPosition().x + HAND_MOVE_LENGTH;
             handWrapper->LocalPosition().x < goal;) {
            handWrapper->SetLocalPosition(handWrapper->LocalPosition() + Vector3(moveSpeed, 0, 0));
            co_await EndOfFrame();
        }
        co_await Seconds(PAUSE);

        co_await Fade(sprCircle, 0, circleFadingRatio);
        co_await Fade(sprHand, 0, handFadingRatio);
        handWrapper->SetLocalPosition({});
    }
}

Routine SwipeLessonAnimation::Fade(Ref<Sprite> sprite, float target, float ratio)
{
    // Each step closes a fixed share of the remaining gap, so the alpha comes ever closer without
    // landing on the target; the threshold ends it within about 0.01. By default that takes an
    // arrow some 44 frames from 0 to 1, and the slower hand about 90.
    while (std::abs(target - sprite->Alpha()) > 1 - THRESHOLD) {
        sprite->SetAlpha(Lerp(sprite->Alpha(), target, fadingSpeed * ratio));
        co_await EndOfFrame();
    }
}
