#pragma once

#include "engine/async/Task.h"

#include <deque>
#include <vector>

namespace engine {

/// Any wait or routine as a task, so that it can be combined: `AsTask(Seconds(2))`. It is bound to no object, so a
/// condition that captures `this` belongs in a member task instead.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable)
{
    co_await awaitable;
}

/// Ends when all tasks have; then throws the first failure or cancellation, if any. Read results from the tasks.
Task<> AllOf(std::vector<TaskBase> tasks);

/// Ends with the first task that does, giving its index or throwing as it does. The others go on.
Task<int> FirstOf(std::vector<TaskBase> tasks);

/// Waits for a task for at most some real seconds, and tells whether it ended. The work goes on either way.
Task<bool> WithinSeconds(TaskBase task, float seconds, CancelToken token = {});

/// Waits for a task until the token is cancelled. The work goes on either way.
Task<> UnlessCancelled(TaskBase task, CancelToken token);

/// Lets a number of coroutines at a time into a section; the others queue.
class Semaphore : public Tracked {
public:
    /// Holds a place, and gives it back when its last copy goes, also when the coroutine is cut off.
    using Permit = std::shared_ptr<void>;

    explicit Semaphore(int places) : freePlaces(places) {}

    /// `const auto permit = co_await loading.Acquire();`
    Task<Permit> Acquire(CancelToken token = {});
    int FreePlaces() const { return freePlaces; }

private:
    void Release();

    int freePlaces;
    std::deque<TaskSource<>> queue;
};

} // namespace engine
