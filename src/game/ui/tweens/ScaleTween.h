#pragma once

#include "game/Engine.h"

/// The look of a press: its object shrinks and grows back, also whenever it is shown.
class ScaleTween : public Component {
public:
    void Describe(Fields& field) override;

    void ButtonDown();

private:
    void OnWake() override { onUpScale = Object().LocalScale(); }
    void OnEnable() override;

    void StartLegs();
    Routine PlayLegs();

    Vector3 onUpScale{1, 1, 1};
    Vector3 onDownScale{0.9f, 0.9f, 0.9f};
    float tweenDuration = 0.1f;
    float startDelay = 0;
    Vector3 tweenTargetScale{1, 1, 1};
    Vector3 tweenStartingScale{1, 1, 1};
    Routine legs;
};
