#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <type_traits>

namespace engine {

namespace Workers {

/// Runs `work` on a worker thread, then `finish` on the main thread at the start of a later frame. Both are destroyed
/// on the main thread. With a fixed step that is the next frame, which waits for the work.
void Submit(std::function<void()> work, std::function<void()> finish);

/// From any thread: runs a function on the main thread at the start of a later frame, in the order of posting.
void PostToMainThread(std::function<void()> function);
bool IsMainThread();

// For the frame loop.
void DeliverResults();
void Stop();

} // namespace Workers

/// Runs a function on a worker thread. Its result or exception reaches the task on the main thread, always in a later
/// frame. The function captures its own data by value and touches no scene object: the waiting coroutine and its
/// object may be gone before it ends.
template <class Function, class T = std::invoke_result_t<Function&>>
Task<T> OnWorker(Function function)
{
    struct Job {
        Function function;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        std::exception_ptr failure;
    };
    const auto job = std::make_shared<Job>(std::move(function));
    const TaskSource<T> source;

    const auto work = [job] {
        try {
            if constexpr (std::is_void_v<T>)
                job->function();
            else
                job->result.emplace(job->function());
        } catch (...) {
            job->failure = std::current_exception();
        }
    };
    Workers::Submit(work, [job, source] {
        if (job->failure)
            source.Fail(job->failure);
        else if constexpr (std::is_void_v<T>)
            source.Finish();
        else
            source.Finish(std::move(*job->result));
    });
    return source.GetTask();
}

} // namespace engine
