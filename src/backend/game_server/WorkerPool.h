#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

/// The threads that serve requests once they have come whole. Nearly all of a request's work waits for the service's
/// one lock, so only a few of them work at once: the others' requests wait in the queue, where they cost nothing,
/// rather than on the lock, where each would cost its thread a sleep and a wake-up. One that finishes takes the next
/// request without sleeping, and the one woken for a request is the one that slept last, whose memory is warm.
///
/// A pool may also have a lead: one of its threads at a time runs it, over and over, and it may serve what it finds on
/// its own thread (`RunHere`), which spares a request the hand-over to another thread and its wake-up. A task so run
/// that begins a long wait hands the lead to a thread asleep first, so that the lead is never held up by it.
class WorkerPool {
public:
    /// Runs the lead's turn once; false once it has ended for good, as the pool stops.
    using Lead = std::function<bool()>;

    /// At most `working` of the `count` threads take requests at once, unless some of them wait on something slow.
    WorkerPool(size_t count, size_t working, Lead lead = nullptr);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Enqueue(std::function<void()> task);
    /// From the lead's turn: runs the task on this thread, counted among those at work, or queues it if as many are at
    /// work already. False if the lead has passed to another thread meanwhile, which then has the lead's state: the
    /// turn is then to return at once, touching nothing of it.
    bool RunHere(std::function<void()> task);
    /// Returns once every task queued has been done and the threads have ended. No task may be queued after it.
    void Stop();

    /// Tells the pool that the calling worker begins a wait that may be long: a caller slow to take his answer or to
    /// send his body, a password's stretch, a delay. Another thread takes the next request meanwhile, and this task
    /// goes on to its end beside those at work, uncounted. Does nothing off the pool's threads.
    static void WaitsLong();

private:
    struct Sleeper {
        std::condition_variable woken;
        std::function<void()> task; ///< Handed over with the thread already counted as working.
        bool leads = false;         ///< Handed the lead.
    };

    void Work(Sleeper& self);
    /// Hands the next task to the thread that slept last, if one may take it, with the lock held; that thread is then
    /// to be woken.
    Sleeper* HandOutHolding();
    /// Takes the next task for a thread that is then at work, with the lock held.
    std::function<void()> NextHolding();
    /// Hands the lead that has no thread to the thread that slept last, if any, with the lock held; that thread is
    /// then to be woken.
    Sleeper* HandLeadHolding();
    /// Runs the lead's turns while this thread has it, with the lock held on entry and on return.
    void RunLead(std::unique_lock<std::mutex>& lock);

    const size_t mostWorking;
    const Lead lead;
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    std::vector<std::unique_ptr<Sleeper>> sleepers;
    std::vector<Sleeper*> asleep; ///< The last to fall asleep last.
    size_t working = 0;           ///< Threads that have a task and have not waited long since they took it.
    bool stopping = false;
    /// No thread runs the lead, which one is to take next; none does once the lead has ended.
    bool leadIsFree = false;
    std::vector<std::thread> threads;
};

} // namespace backend
