#include "backend/game_server/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace backend {
namespace {

thread_local WorkerPool* ownPool = nullptr;
/// The thread's task counts among those at work: it has not waited long since it began.
thread_local bool counted = false;

} // namespace

WorkerPool::WorkerPool(size_t count, size_t working) : mostWorking(std::max<size_t>(working, 1))
{
    for (size_t index = 0; index < count; ++index)
        sleepers.push_back(std::make_unique<Sleeper>());
    for (const auto& sleeper : sleepers)
        threads.emplace_back([this, &self = *sleeper] { Work(self); });
}

WorkerPool::~WorkerPool()
{
    Stop();
}

void WorkerPool::Enqueue(std::function<void()> task)
{
    Sleeper* woken;
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(task));
        woken = HandOutHolding();
    }
    // Told after the lock is let go, so that the thread does not wake only to wait for it.
    if (woken)
        woken->woken.notify_one();
}

void WorkerPool::Stop()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    for (const auto& sleeper : sleepers)
        sleeper->woken.notify_one();
    for (std::thread& thread : threads)
        if (thread.joinable())
            thread.join();
}

WorkerPool::Sleeper* WorkerPool::HandOutHolding()
{
    if (queue.empty() || asleep.empty() || working >= mostWorking)
        return nullptr;
    Sleeper* sleeper = asleep.back();
    asleep.pop_back();
    sleeper->task = NextHolding();
    return sleeper;
}

std::function<void()> WorkerPool::NextHolding()
{
    std::function<void()> task = std::move(queue.front());
    queue.pop_front();
    ++working;
    // Those asleep as the pool stops end once there is nothing left for them.
    if (stopping && queue.empty())
        for (Sleeper* sleeper : asleep)
            sleeper->woken.notify_one();
    return task;
}

void WorkerPool::Work(Sleeper& self)
{
    ownPool = this;
    std::unique_lock lock(mutex);
    for (;;) {
        std::function<void()> task = std::exchange(self.task, nullptr);
        if (!task && !queue.empty() && working < mostWorking)
            task = NextHolding();
        if (!task) {
            // What has come whole is answered as the pool stops: one in a long wait may hand the next task on.
            if (stopping && queue.empty())
                break;
            asleep.push_back(&self);
            self.woken.wait(lock, [&] { return self.task || (stopping && queue.empty()); });
            if (!self.task)
                std::erase(asleep, &self);
            continue;
        }
        counted = true;
        lock.unlock();
        task();
        // What the task holds is let go outside the lock too.
        task = nullptr;
        lock.lock();
        if (counted)
            --working;
    }
}

void WorkerPool::WaitsLong()
{
    // Counted again once back, a login whose stretch is done would hold up the next logins' until fewer were at work.
    if (!ownPool || !counted)
        return;
    counted = false;
    Sleeper* woken;
    {
        const std::lock_guard lock(ownPool->mutex);
        --ownPool->working;
        woken = ownPool->HandOutHolding();
    }
    if (woken)
        woken->woken.notify_one();
}

} // namespace backend
