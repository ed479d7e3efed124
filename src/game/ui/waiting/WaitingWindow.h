#pragma once

#include "game/Engine.h"

/// The one modal window that blocks the screen during a wait.
class WaitingWindow : public Component {
public:
    static Ref<WaitingWindow> Instance() { return instance; }

    void Describe(Fields& field) override;

    void WindowWaiting(bool state, Delegate<> closedCallback = nullptr);
    bool IsWindowOpen() const { return wrapper && wrapper->IsActiveSelf(); }

protected:
    void OnWake() override;

private:
    static inline Ref<WaitingWindow> instance;

    Ref<SceneObject> wrapper;
    Delegate<> onCanceled;
};
