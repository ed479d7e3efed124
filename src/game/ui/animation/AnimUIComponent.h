#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

/// One step of an `AnimUIController`'s sequence.
struct AnimUIComponent {
    NAMED_ENUM(AnimMode, Blink, Rotator, Bounce, Shake, Scaling);

    void Describe(Fields& field);

    Ref<SceneObject> target;
    AnimMode mode = AnimMode::Blink;
    bool reverse = false;
    float delayBefore = 0;
    float delayAfter = 0;
    float speed = 1;    ///< How many times the movement fits into the step.
    float duration = 0; ///< In animation time, which passes by frames.
};
