#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/core/events/EventId.h"

#include <vector>

/// Slides its object into place when it is shown, or on battle events.
class SmoothTransformPosition : public Component {
public:
    void Describe(Fields& field) override;

    /// Does nothing during a slide.
    virtual void StartMoving();
    virtual Vector3 GetStartPosition() { return endPosition + deltaStartpos; }
    /// Takes the present place as the one to slide to.
    void SetEndPosition() { endPosition = Object().LocalPosition(); }
    void EventActivator() { StartMoving(); }
    /// For one that code adds: it slides in from its place plus `delta`, after `delay` seconds.
    void Configure(Vector3 delta, bool onEnable, float delay)
    {
        deltaStartpos = delta;
        activateOnEnable = onEnable;
        delayBefore = delay;
    }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    float tweenDuration = 0.7f;
    Vector3 endPosition{};

private:
    Vector3 deltaStartpos{};
    float delayBefore = 0;
    bool activateOnEnable = true;
    bool deactivateOnPPkey = false; ///< No slide on showing if the scores box was left open.
    bool activateOnEvent = false;
    std::vector<EventId> id;
    TweenHandle tweener;
};
