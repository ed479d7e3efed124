#pragma once

#include "game/ui/tweens/TweenBase.h"

#include <vector>

/// Shows and hides some objects in turn, until it is stopped.
class TweenBlink : public TweenBase {
public:
    void Describe(Fields& field) override;

    bool State() const { return state; }
    void SetState(bool shown);

    bool stateOnAwake = false; ///< Whether the objects show at rest.

protected:
    void OnInit() override { SetState(stateOnAwake); }
    void OnSetToInitialState() override { SetState(stateOnAwake); }
    Routine Animate() override;
    bool IsParametersValid() const override { return showingTime > 0 && pauseTime > 0 && !objectsToAnimate.empty(); }

private:
    float showingTime = 0.4f;
    float pauseTime = 0.4f;
    std::vector<Ref<SceneObject>> objectsToAnimate;
    bool state = true;
};
