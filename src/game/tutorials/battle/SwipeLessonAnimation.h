/*
 * Holds the parts and speeds of a looping swipe hint, and keeps the running loop in one routine so
 * that it can be ended from outside.
 */
#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
}

/// A hand that swipes sideways, again and again. Its speeds count per frame.
class SwipeLessonAnimation : public Component {
public:
    void Describe(Fields& field) override;
    void Play();
    void Stop();

private:
    void OnWake() override;
    Routine Animate();
    Routine Fade(Ref<Sprite> sprite, float target, float ratio);

    Ref<SceneObject> wrapper;
    Ref<Sprite> sprArrowLeft;
    Ref<Sprite> sprArrowRight;
    Ref<Sprite> sprHand;
    Ref<Sprite> sprCircle;
    Ref<SceneObject> handWrapper;
    float fadingSpeed = 0.1f;
    // The ratios multiply `fadingSpeed`: by default the hand closes 0.05 of its remaining gap each
    // frame, and the circle 0.2.
    float handFadingRatio = 0.5f;
    float circleFadingRatio = 2;
    float moveSpeed = 1.25f;

    Routine animationRoutine;
};
