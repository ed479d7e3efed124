#pragma once

#include <functional>

namespace engine {

/// The places in a frame where the engine's systems run, in their order. Between them come the steps of the
/// components and the coroutines; `FrameLoop::RunFrame` shows the whole frame.
enum class Phase {
    Notices,    ///< The window's events. This phase also runs while the application is paused.
    Input,      ///< Devices, widgets, actions.
    Realtime,   ///< The realtime service's callbacks.
    Requests,   ///< Finished web requests.
    Simulation, ///< Once in each physics step, after the components' physics steps.
    BeforeUpdate,
    Streams, ///< After the frame steps, routines, tasks and timed calls.
    Tweens,
    Agents,
    Animation,
    AfterLateUpdate, ///< Particles, sound, layout.
    Draw,            ///< After destruction.
    BetweenFrames,   ///< Outgoing network state, the frame limiter.
    Paused,          ///< In place of everything from `Input` on while the application is paused.
    Shutdown,        ///< Once, when every object, service and coroutine is gone.
};

/// Runs a function in a phase of every frame for as long as the hook lives, usually as a constant of the system's
/// file: `const FrameHook stepTweens(Phase::Tweens, StepAll);`. Within a phase, a lower order comes first.
class FrameHook {
public:
    FrameHook(Phase phase, std::function<void()> function, int order = 0);
    ~FrameHook();
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    static void Run(Phase phase);

private:
    Phase phase;
    std::function<void()> function;
    int order;
};

namespace FrameLoop {

/// Loads the scene that was asked for, if any, and runs one frame.
void RunFrame();

/// Gives the notice of quitting and runs every destroy and dispose step. No frame follows.
void Shutdown();

} // namespace FrameLoop
} // namespace engine
