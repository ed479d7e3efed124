/*
 * Forwards stopping, listening, awaiting and checking to the outcome that a task's handles share;
 * without one the task counts as done.
 */
#include "engine/async/Task.h"

namespace engine {

void TaskBase::Stop() const
{
    // Stopping may destroy this very handle, so the copy keeps the outcome alive.
    const std::shared_ptr<Outcome> keep = outcome;
    if (!keep)
        return;
    if (const auto fiber = keep->fiber.lock())
        fiber->Stop();
    else
        keep->CutOff();
}

void TaskBase::Listen(std::function<void()> listener) const
{
    if (outcome)
        outcome->Listen(std::move(listener));
    else
        listener();
}

void TaskBase::await_suspend(std::coroutine_handle<>) const
{
    if (outcome)
        outcome->Await(Fiber::BeginWait());
    else
        Listen(Fiber::BeginWait());
}

void TaskBase::Check() const
{
    if (outcome)
        outcome->Check();
}

} // namespace engine
