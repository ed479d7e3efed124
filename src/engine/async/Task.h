#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Fiber.h"

#include <stdexcept>

namespace engine {

/// What all tasks have in common, whatever their result.
class TaskBase {
public:
    /// A handle that was never set counts as done, and awaiting it goes on at once.
    bool IsDone() const { return !outcome || !outcome->IsPending(); }
    bool Succeeded() const { return Is(Outcome::Status::Succeeded); }
    bool Failed() const { return Is(Outcome::Status::Failed); }
    bool WasCancelled() const { return Is(Outcome::Status::Cancelled); }

    /// Cuts the task off wherever it waits.
    void Stop() const;

    /// Runs a callback when the task ends in any way; at once if it has.
    void Listen(std::function<void()> listener) const;

    /// Throws what awaiting the finished task would.
    void Check() const;

    bool await_ready() const { return Fiber::MayGoOn() && IsDone(); }
    void await_suspend(std::coroutine_handle<>) const;

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

    std::shared_ptr<Outcome> outcome;

private:
    bool Is(Outcome::Status status) const { return outcome && outcome->GetStatus() == status; }
};

/// A coroutine with a result that can be awaited, and a handle to it. Calling it starts it and runs its first step;
/// the handle need not be kept.
///
/// A member task goes on while its object is inactive, and is cut off when the object is destroyed. Awaiting gives a
/// copy of the result, throws the failure, or throws `Cancelled`. A failure that nobody awaits is logged.
template <class T = void>
class Task : public TaskBase {
public:
    Task() = default;
    explicit Task(std::shared_ptr<OutcomeOf<T>> outcome) : TaskBase(std::move(outcome)) {}

    /// The result of a finished task.
    T Result() const
    {
        Check();
        if constexpr (!std::is_void_v<T>) {
            if (!outcome)
                throw Cancelled();
            auto& stored = static_cast<OutcomeOf<T>&>(*outcome).value;
            if (!stored)
                throw std::logic_error("a task succeeded without a result");
            auto& value = *stored;
            if constexpr (std::is_copy_constructible_v<T>)
                return value;
            else
                return std::move(value);
        }
    }

    T await_resume() const { return Result(); }

    /// The awaiter is a copy, so the handle may be overwritten during the wait.
    Task operator co_await() const { return *this; }
};

/// A task that code ends by hand, as from a callback. Copies share one task; only the first ending counts, and whoever
/// waits resumes inside that call.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }
    bool IsDone() const { return !outcome->IsPending(); }

    void Finish() const
        requires std::is_void_v<T>
    {
        std::shared_ptr(outcome)->Succeed();
    }

    template <class U = T>
    void Finish(U&& value) const
    {
        if (IsDone())
            return;
        outcome->value.emplace(std::forward<U>(value));
        std::shared_ptr(outcome)->Succeed();
    }

    void Fail(std::exception_ptr exception) const { std::shared_ptr(outcome)->Fail(std::move(exception)); }
    void Cancel() const { std::shared_ptr(outcome)->Cancel(); }

private:
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};

template <class T>
class TaskPromiseBase : public PromiseBase {
public:
    Task<T> get_return_object() const { return Task<T>(outcome); }

protected:
    explicit TaskPromiseBase(const Tracked* owner,
                             std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>())
        : PromiseBase(Fiber::Kind::Task, owner, outcome), outcome(std::move(outcome))
    {
    }

    std::shared_ptr<OutcomeOf<T>> outcome;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    explicit TaskPromise(const Tracked* owner) : TaskPromiseBase<T>(owner) {}
    void return_value(T value) { this->outcome->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    explicit TaskPromise(const Tracked* owner) : TaskPromiseBase(owner) {}
    void return_void() const {}
};

} // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...>
    : engine::PromiseFor<engine::TaskPromise<T>, Parameters...> {};
