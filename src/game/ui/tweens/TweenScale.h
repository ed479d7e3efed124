/*
 * Declares a scale pop as a TweenBase, which decides when it may start and when it is reset.
 */
#pragma once

#include "engine/base/Enum.h"
#include "game/ui/tweens/TweenBase.h"

/// One pop of its object's scale: up and back.
class TweenScale : public TweenBase {
public:
    NAMED_ENUM(AnimationType, Wow);

    void Describe(Fields& field) override;

protected:
    // Init runs this once, so a running pop is never taken for the normal size.
    void OnInit() override { startScale = Object().LocalScale(); }
    void OnSetToInitialState() override { Object().SetLocalScale(startScale); }
    Routine Animate() override;
    // Play asks this first, which keeps Animate from dividing by a zero half.
    bool IsParametersValid() const override { return tweenDuration > 0; }

private:
    AnimationType animationType = AnimationType::Wow;
    Vector3 tweenScale{1.2f, 1.2f, 1};
    float tweenDuration = 0.5f;
    Vector3 startScale{1, 1, 1};
};
