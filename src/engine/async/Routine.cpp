/*
 * Passes a handle's calls on to the fiber that works for its outcome, and does nothing when there
 * is none or it is stopping.
 */
#include "engine/async/Routine.h"

#include "engine/base/ScopeExit.h"

namespace engine {

bool Routine::IsRunning() const
{
    return Running() != nullptr;
}

void Routine::Stop() const
{
    if (const auto fiber = Running())
        fiber->Stop();
}

void Routine::Hold() const
{
    if (const auto fiber = Running())
        fiber->SetHeld(true);
}

void Routine::Resume() const
{
    if (const auto fiber = Running())
        fiber->SetHeld(false);
}

bool Routine::IsHeld() const
{
    const auto fiber = Running();
    return fiber && fiber->IsHeld();
}

// The parameter is not needed, since WaitFor takes the running fiber. Without an outcome, only a
// stopped coroutine gets here, and Resume then ends it.
void Routine::await_suspend(std::coroutine_handle<>) const
{
    if (outcome)
        Fiber::WaitFor(*outcome);
}

void Routine::await_resume() const
{
    if (outcome)
        outcome->Check();
}

std::shared_ptr<Fiber> Routine::Running() const
{
    auto fiber = outcome ? outcome->fiber.lock() : nullptr;
    return fiber && !fiber->IsStopping() ? fiber : nullptr;
}

Routine RunOn(Component& host, const std::function<Routine()>& start)
{
    // Restoring also removes a host that `start` did not use up, which would otherwise go to some
    // later routine.
    const ScopeExit restore([outer = Fiber::ExchangeNextHost(&host)] { Fiber::ExchangeNextHost(outer); });
    return start();
}

} // namespace engine
