#pragma once

#include "game/ui/indicators/NumericIndicator.h"

class TweenBase;

/// A badge that plays a tween every few seconds while it has a count.
class AnimatedNumericIndicator : public NumericIndicator {
public:
    void Describe(Fields& field) override;

    void SetValue(int count) override;

private:
    void Animate();

    Ref<TweenBase> tweenBase;
};
