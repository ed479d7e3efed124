#pragma once

#include "engine/async/Outcome.h"
#include "engine/base/Tracked.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;

/// Resumes a coroutine from one particular wait. It does nothing once that wait is over or the coroutine is gone.
class Waker {
public:
    void operator()() const;
    bool IsWaiting() const;

private:
    friend class Fiber;

    std::weak_ptr<Fiber> fiber;
    std::uint64_t wait = 0;
};

/// A running coroutine: the machinery under `Routine` and `Task`, which game code never touches. It owns the
/// coroutine's frame, and keeps itself alive until the coroutine ends or is cut off.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Kind { Routine, Task };

    /// `owner` is the object whose member the coroutine is, or null.
    static std::shared_ptr<Fiber> Make(Kind kind, const Tracked* owner, std::shared_ptr<Outcome> outcome);

    /// For an awaiter's `await_suspend`: the way to resume the coroutine that is about to wait.
    static Waker BeginWait();

    /// For an awaiter's `await_ready`: a coroutine that was stopped from inside must not pass a wait.
    static bool MayGoOn();

    /// Makes the running routine wait for `outcome`; a routine that works for it becomes its nested one.
    static void WaitFor(Outcome& outcome);

    /// The host for the next routine that starts; returns the one set before.
    static Component* ExchangeNextHost(Component* host);
    static void StopAll();

    void Start(std::coroutine_handle<> coroutine);
    void NoteException();

    /// Cuts the coroutine off and destroys its locals; from inside, at its next wait.
    void Stop();
    void SetHeld(bool value);
    bool IsHeld() const { return held; }
    bool IsStopping() const { return stopping; }

private:
    friend class Waker;

    struct Binding : Dependent {
        explicit Binding(Fiber& fiber) : fiber(fiber) {}
        void OnOwnerEnded() override { fiber.Stop(); }

        Fiber& fiber;
    };

    bool Bind();
    Component* ChooseHost() const;
    void Resume();
    void End();

    Kind kind = Kind::Task;
    std::coroutine_handle<> frame;
    std::shared_ptr<Outcome> outcome;
    std::exception_ptr exception;
    std::string exceptionSource;
    WeakLink owner;
    WeakLink host;
    Binding ownerBinding{*this};
    Binding hostBinding{*this};
    std::weak_ptr<Fiber> nested;
    std::list<std::shared_ptr<Fiber>>::iterator listing;
    std::uint64_t wait = 0;
    bool executing = false;
    bool stopping = false;
    bool held = false;
    bool wokenWhileHeld = false;
};

/// What the promises of routines and tasks share.
class PromiseBase {
public:
    /// Hands the first step to the fiber, which runs it at once.
    struct FirstStep : std::suspend_always {
        void await_suspend(std::coroutine_handle<> coroutine) const { fiber->Start(coroutine); }

        Fiber* fiber;
    };

    FirstStep initial_suspend() const noexcept { return {{}, fiber.get()}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { fiber->NoteException(); }

protected:
    PromiseBase(Fiber::Kind kind, const Tracked* owner, std::shared_ptr<Outcome> outcome)
        : fiber(Fiber::Make(kind, owner, std::move(outcome)))
    {
    }

private:
    std::shared_ptr<Fiber> fiber;
};

template <class T>
concept SafeCoroutineParameter = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;

/// Picks the promise for a coroutine's parameters. A reference can only come first, as the object of a member.
template <class Promise, class... Parameters>
struct PromiseFor {
    static_assert((SafeCoroutineParameter<Parameters> && ...), "A coroutine takes its parameters by value");

    struct promise_type : Promise {
        promise_type() : Promise(nullptr) {}
    };
};

template <class Promise, class Self, class... Parameters>
struct PromiseFor<Promise, Self&, Parameters...> {
    static_assert((SafeCoroutineParameter<Parameters> && ...), "A coroutine takes its parameters by value");
    static_assert(std::derived_from<std::remove_const_t<Self>, Tracked>,
                  "A coroutine is a member of a Tracked class, or a free function with parameters by value; "
                  "a lambda cannot be one");

    struct promise_type : Promise {
        promise_type(const Tracked& self, const Parameters&...) : Promise(&self) {}
    };
};

} // namespace engine
