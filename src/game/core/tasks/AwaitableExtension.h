#pragma once

#include "game/Engine.h"

#include <functional>
#include <stdexcept>

/// A result that is set by hand and can be awaited. Unlike a `TaskSource` it refuses a second result.
/// Copies stand for the same one.
template <class T>
class AwaitableExtension {
public:
    AwaitableExtension() = default;
    explicit AwaitableExtension(const std::function<T()>& produce) { SetResult(produce()); }

    Task<T> GetAwaiter() const { return source.GetTask(); }
    Task<T> operator co_await() const { return GetAwaiter(); }
    bool IsCompleted() const { return source.IsDone(); }
    void OnCompleted(std::function<void()> continuation) const { GetAwaiter().Listen(std::move(continuation)); }

    T GetResult() const
    {
        if (!IsCompleted())
            throw std::logic_error("Not completed");
        return GetAwaiter().Result();
    }

    void SetResult(T value) const
    {
        if (IsCompleted())
            throw std::logic_error("Already completed");
        source.Finish(std::move(value));
    }

    void SetException(std::exception_ptr exception) const { source.Fail(std::move(exception)); }

private:
    TaskSource<T> source;
};

/// Lets a coroutine's result be handed out as an `AwaitableExtension`.
template <class T>
class AwaitableTaskMethodBuilder {
public:
    static AwaitableTaskMethodBuilder Create() { return {}; }

    void Start(engine::Task<T> work) const
    {
        work.Listen([work, result = result] {
            try {
                result.SetResult(work.Result());
            } catch (...) {
                result.SetException(std::current_exception());
            }
        });
    }

    void SetResult(T value) const { result.SetResult(std::move(value)); }
    void SetException(std::exception_ptr exception) const { result.SetException(std::move(exception)); }
    const AwaitableExtension<T>& Task() const { return result; }

private:
    AwaitableExtension<T> result;
};
