#include "engine/async/Combinators.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Waits.h"
#include "engine/base/Ref.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

Wait EndOf(const TaskBase& task, CancelToken token = {})
{
    return {[task](const Waker& waker) { task.Listen(waker); }, std::move(token)};
}

} // namespace

Task<> AllOf(std::vector<TaskBase> tasks)
{
    for (const TaskBase& task : tasks) {
        if (!task.IsDone())
            co_await EndOf(task);
    }
    for (const TaskBase& task : tasks)
        task.Check();
}

Task<int> FirstOf(std::vector<TaskBase> tasks)
{
    const TaskSource<int> first;
    for (int i = 0; i < std::ssize(tasks); ++i)
        tasks[i].Listen([first, i] { first.Finish(i); });
    const int index = co_await first.GetTask();
    tasks[index].Check();
    co_return index;
}

Task<bool> WithinSeconds(TaskBase task, float seconds, CancelToken token)
{
    if (!task.IsDone()) {
        co_await Wait(
            [&](const Waker& waker) {
                task.Listen(waker);
                Scheduler::AtRealTime(Time::Real() + seconds, waker);
            },
            token);
    }
    if (!task.IsDone())
        co_return false;
    task.Check();
    co_return true;
}

Task<> UnlessCancelled(TaskBase task, CancelToken token)
{
    if (!task.IsDone())
        co_await EndOf(task, token);
    task.Check();
}

Task<Semaphore::Permit> Semaphore::Acquire(CancelToken token)
{
    // A place that has just come free is for those who queued for it.
    token.ThrowIfCancelled();
    while (freePlaces == 0 || !queue.empty())
        co_await UnlessCancelled(queue.emplace_back().GetTask(), token);

    --freePlaces;
    co_return Permit(nullptr, [self = Ref(this)](void*) {
        if (self)
            self->Release();
    });
}

void Semaphore::Release()
{
    // A permit may go amid a destruction, so the queue moves on later. Everybody in it tries again, in order,
    // because some may have been cancelled.
    ++freePlaces;
    Scheduler::Soon([self = Ref(this)] {
        if (!self)
            return;
        for (const TaskSource<>& waiting : std::exchange(self->queue, {}))
            waiting.Finish();
    });
}

} // namespace engine
