#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <functional>

NAMED_ENUM(CoroutineState, Ready, Running, Paused, Finished);

/// A routine on a host that can be paused, resumed, stopped and restarted.
class CoroutineController {
public:
    CoroutineController(std::function<Routine()> start, Ref<Component> host)
        : start(std::move(start)), host(std::move(host))
    {
    }

    CoroutineState State() const;
    const Routine& ThisCoroutine() const { return routine; }

    /// Throws unless the controller is ready.
    Routine Start();

    /// Has the routine go on from where it stands, also after `Stop`; it does not begin anew.
    void Restart();
    void Stop() { Become(CoroutineState::Finished); }
    void Pause() { Become(CoroutineState::Paused); }
    void Resume() { Become(CoroutineState::Running); }

    /// Runs an action whose failure is to end the routine.
    void TryExecute(const std::function<void()>& action);

private:
    void Become(CoroutineState next);

    std::function<Routine()> start; ///< Empty once the routine has begun or was dropped.
    Ref<Component> host;
    Routine routine;
    CoroutineState state = CoroutineState::Ready;
    bool dropped = false;
    bool inFirstStep = false;
};
