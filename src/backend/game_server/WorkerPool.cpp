#include "backend/game_server/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace backend {
namespace {

thread_local WorkerPool* ownPool = nullptr;
/// The thread's task counts among those at work: it has not waited long since it began.
thread_local bool counted = false;
/// The thread runs the pool's lead.
thread_local bool leading = false;

} // namespace

WorkerPool::WorkerPool(size_t count, size_t working, Lead lead)
    : mostWorking(std::max<size_t>(working, 1)), lead(std::move(lead)), leadIsFree(this->lead != nullptr)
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

bool WorkerPool::RunHere(std::function<void()> task)
{
    {
        std::unique_lock lock(mutex);
        if (working >= mostWorking || !queue.empty()) {
            queue.push_back(std::move(task));
            Sleeper* woken = HandOutHolding();
            lock.unlock();
            if (woken)
                woken->woken.notify_one();
            return leading;
        }
        ++working;
    }
    counted = true;
    task();
    task = nullptr;
    Sleeper* woken;
    {
        const std::lock_guard lock(mutex);
        if (std::exchange(counted, false))
            --working;
        woken = HandOutHolding();
    }
    if (woken)
        woken->woken.notify_one();
    return leading;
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

WorkerPool::Sleeper* WorkerPool::HandLeadHolding()
{
    if (!leadIsFree || asleep.empty())
        return nullptr;
    Sleeper* sleeper = asleep.back();
    asleep.pop_back();
    sleeper->leads = true;
    leadIsFree = false;
    return sleeper;
}

void WorkerPool::RunLead(std::unique_lock<std::mutex>& lock)
{
    leading = true;
    lock.unlock();
    bool goesOn = true;
    // A turn that has handed the lead on returns at once, and this thread is then a worker like the others.
    while (leading && goesOn)
        goesOn = lead();
    // Ended for good, it stays with no thread.
    lock.lock();
    leading = false;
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
        if (std::exchange(self.leads, false) || (leadIsFree && !self.task)) {
            leadIsFree = false;
            RunLead(lock);
            continue;
        }
        std::function<void()> task = std::exchange(self.task, nullptr);
        if (!task && !queue.empty() && working < mostWorking)
            task = NextHolding();
        if (!task) {
            // What has come whole is answered as the pool stops: one in a long wait may hand the next task on. A lead
            // that no thread has is taken first, so that it may end.
            if (stopping && queue.empty() && !leadIsFree)
                break;
            asleep.push_back(&self);
            self.woken.wait(lock, [&] { return self.task || self.leads || (stopping && queue.empty()); });
            if (!self.task && !self.leads)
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
    Sleeper* leader = nullptr;
    {
        const std::lock_guard lock(ownPool->mutex);
        --ownPool->working;
        woken = ownPool->HandOutHolding();
        // The lead is not held up by the wait either. Were no thread asleep, this one takes it again after its task.
        if (std::exchange(leading, false)) {
            ownPool->leadIsFree = true;
            leader = ownPool->HandLeadHolding();
        }
    }
    if (woken)
        woken->woken.notify_one();
    if (leader)
        leader->woken.notify_one();
}

} // namespace backend
