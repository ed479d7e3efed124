#pragma once

#include "game/Engine.h"

/// A small animation of one interface object, which code starts and stops.
class TweenBase : public Component {
public:
    void Describe(Fields& field) override;

    /// Takes the object's present state as the initial one, the first time only.
    void Init();
    virtual void Play();
    virtual void Stop();
    void SetToInitialState();
    void SetActiveAnimation(bool active) { active ? Play() : Stop(); }
    bool IsTweenInProgress() const { return tweenInProgress; }

protected:
    void OnWake() override { Init(); }
    void OnEnable() override { SetToInitialState(); }
    void OnDisable() override { Stop(); }

    virtual void OnInit() {}
    virtual void OnSetToInitialState() {}
    virtual Routine Animate();
    virtual bool IsParametersValid() const { return true; }

    bool restartIfInProgress = false;
    bool setToInitialStateAtStop = true;
    bool tweenInProgress = false;

private:
    Routine animation;
    bool isInited = false;
};
