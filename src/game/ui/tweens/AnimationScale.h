/*
 * Holds the settings of a looping scale animation, the handle that ends it and the scale to return
 * to.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"

/// Pulses its object's scale while it is shown.
class AnimationScale : public Component {
public:
    void Describe(Fields& field) override;

private:
    // Taken on waking and not on enabling, so that OnDisable has a size that no run has changed.
    void OnWake() override { startLocalScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    float endValueScale = 0;
    float scalingDuration = 0;
    float delayTime = 0;
    int loopsCount = TweenHandle::FOR_EVER;
    Easing easeAnimation = Easing::Linear;
    LoopMode loopType = LoopMode::BackAndForth;
    Vector3 startLocalScale{1, 1, 1};
    TweenHandle sequence;
};
