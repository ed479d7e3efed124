#pragma once

#include "game/Engine.h"

#include <deque>
#include <functional>

/// Runs on the main thread, in order, the actions that any thread hands to it.
class CallbackProcessor : public Component {
public:
    /// The action runs in the processor's next frame step.
    static void QueueCallback(std::function<void()> action);

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    static inline Ref<CallbackProcessor> instance;

    std::deque<std::function<void()>> executingCallbacks;
};
