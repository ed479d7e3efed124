/*
 * Wraps a routine in a state that can be changed even before its handle exists. `Start` launches
 * it once; after that, `Become` only resumes or holds the same routine, so even a stopped one can
 * go on. Only a failure in `TryExecute` ends it for good.
 */
#include "game/core/tasks/CoroutineController.h"

#include "engine/base/Format.h"

CoroutineState CoroutineController::State() const
{
    // During the first step `routine` is still an empty handle, which must not be taken for a
    // finished one.
    const bool ranOut = state == CoroutineState::Running && !inFirstStep && !routine.IsRunning();
    return ranOut ? CoroutineState::Finished : state;
}

Routine CoroutineController::Start()
{
    if (State() != CoroutineState::Ready)
        throw std::logic_error(Format("Unable to start coroutine in state: {0}", State()));

    state = CoroutineState::Running;
    if (start && !dropped) {
        inFirstStep = true;
        routine = RunOn(*host, std::exchange(start, nullptr));
        inFirstStep = false;
    }

    // The first step may have paused, stopped or dropped the routine before there was a handle to it.
    if (dropped)
        routine.Stop();
    // Repeats on the real handle what the first step asked for: a `Pause` in there could only hold
    // the empty one.
    Become(state);
    return routine;
}

void CoroutineController::Restart()
{
    state = CoroutineState::Ready;
    Start();
}

void CoroutineController::TryExecute(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Logger::Info(Format("coroutine {0} has been stopped cuz of the following exception: \"{1}\"",
                            host ? host->LogName() : "", error.what()));
        // Remembered because in the first step there is no handle to stop yet; `Start` stops it
        // afterwards.
        dropped = true;
        routine.Stop();
    }
}

void CoroutineController::Become(CoroutineState next)
{
    state = next;
    if (state == CoroutineState::Running)
        routine.Resume();
    else
        routine.Hold();
}
