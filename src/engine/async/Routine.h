#pragma once

#include "engine/async/Fiber.h"

namespace engine {

/// A coroutine that the frame loop steps, and a handle to it. Calling it starts it and runs its first step; the handle
/// need not be kept.
///
/// A component's routine does not start on an inactive object, and ends when the object is deactivated; it goes on
/// while only the component is disabled. A routine that it awaits is nested, and is held and stopped with it. An
/// exception is logged and ends it. Whoever awaits a routine that was stopped or failed resumes as cancelled.
class Routine {
public:
    class Promise;

    Routine() = default;

    bool IsRunning() const;

    /// From inside the routine this takes effect at its next wait.
    void Stop() const;

    /// A held routine does not go past its present wait.
    void Hold() const;
    void Resume() const;
    bool IsHeld() const;

    // Awaiting a handle that was never set goes on at once.
    bool await_ready() const { return Fiber::MayGoOn() && (!outcome || !outcome->IsPending()); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

    /// The awaiter is a copy, so the handle may be overwritten during the wait.
    Routine operator co_await() const { return *this; }

private:
    explicit Routine(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}
    std::shared_ptr<Fiber> Running() const;

    std::shared_ptr<Outcome> outcome;
};

class Routine::Promise : public PromiseBase {
public:
    Routine get_return_object() const { return Routine(outcome); }
    void return_void() const {}

protected:
    explicit Promise(const Tracked* owner, std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>())
        : PromiseBase(Fiber::Kind::Routine, owner, outcome), outcome(std::move(outcome))
    {
    }

private:
    std::shared_ptr<Outcome> outcome;
};

/// Starts a routine on another host than its own object: `RunOn(*helper, [&] { return FadeOut(); })`. It then goes on
/// while its own object is inactive, and ends with the host, or when its own object is destroyed.
Routine RunOn(Component& host, const std::function<Routine()>& start);

} // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...>
    : engine::PromiseFor<engine::Routine::Promise, Parameters...> {};
