/*
 * Runs jobs on a few threads and brings their results back to the main thread. Submit stamps a job
 * with the current frame and queues it, and a worker runs its work and marks it done.
 * DeliverResults then takes the done jobs of earlier frames, runs the posted functions and after
 * them each job's finish. One mutex guards the pool's state, another the posted functions.
 */
#include "engine/async/Worker.h"

#include "engine/base/Logger.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace engine::Workers {
namespace {

constexpr std::size_t MOST_THREADS = 4;

struct Job {
    std::function<void()> work;
    std::function<void()> finish;
    std::int64_t frame;
    bool done = false;
};

/// The worker threads, which are started as jobs come.
class Pool {
public:
    ~Pool() { Stop(); }

    void Submit(Job job)
    {
        const std::lock_guard lock(mutex);
        // After Stop a job is dropped, and its finish never runs.
        if (stopped)
            return;
        waiting.push_back(&jobs.emplace_back(std::move(job)));
        // Done jobs count until they are delivered. The first job starts the first thread, and a
        // fifth starts none.
        if (threads.size() < std::min(MOST_THREADS, jobs.size()))
            threads.emplace_back([this] { Work(); });
        jobAdded.notify_one();
    }

    /// The finished jobs of earlier frames, in the order of submission.
    std::list<Job> TakeFinished(bool waitForAll)
    {
        std::unique_lock lock(mutex);
        std::list<Job> finished;
        for (auto job = jobs.begin(); job != jobs.end() && job->frame < Time::FrameNumber();) {
            if (waitForAll)
                jobDone.wait(lock, [&] { return job->done; });
            // The iterator moves on before the splice, which would carry it into the other list. A
            // job still running is skipped, so later ones may overtake it.
            if (const auto visited = job++; visited->done)
                finished.splice(finished.end(), jobs, visited);
        }
        return finished;
    }

    void Stop()
    {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        jobAdded.notify_all();
        // The lock is free here, since the workers need it to wake and leave.
        for (std::thread& thread : std::exchange(threads, {}))
            thread.join();
        waiting.clear();
        jobs.clear();
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex);
        while (true) {
            jobAdded.wait(lock, [this] { return stopped || !waiting.empty(); });
            if (stopped)
                return;
            // List nodes stay in place, so the reference holds while others submit jobs.
            Job& job = *waiting.front();
            waiting.pop_front();
            lock.unlock();
            Guarded(nullptr, job.work);
            lock.lock();
            job.done = true;
            jobDone.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable jobDone;
    std::list<Job> jobs;
    std::deque<Job*> waiting;
    std::vector<std::thread> threads;
    bool stopped = false;
};

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex postMutex;
std::vector<std::function<void()>> posted;
// Declared last and so destroyed first: its threads are joined while the list they may post to
// still exists.
Pool pool;

std::vector<std::function<void()>> TakePosted()
{
    const std::lock_guard lock(postMutex);
    return std::exchange(posted, {});
}

} // namespace

void Submit(std::function<void()> work, std::function<void()> finish)
{
    pool.Submit({std::move(work), std::move(finish), Time::FrameNumber()});
}

void PostToMainThread(std::function<void()> function)
{
    const std::lock_guard lock(postMutex);
    posted.push_back(std::move(function));
}

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void DeliverResults()
{
    // Taken before the posted functions, so whatever a done job posted runs before its finish.
    const std::list<Job> finished = pool.TakeFinished(Time::IsFixedStep());
    for (const auto& function : TakePosted())
        Guarded(nullptr, function);
    for (const Job& job : finished)
        Guarded(nullptr, job.finish);
}

void Stop()
{
    pool.Stop();
    TakePosted();
}

} // namespace engine::Workers
