/*
 * Keeps queued jobs until the frame loop asks for them. Jobs with a due point wait in one heap per
 * clock, and RunDue gathers them from all three; physics and end-of-frame jobs wait in plain
 * lists. Each run takes its jobs out before calling the first, so a job that queues another does
 * not extend the same run.
 */
#include "engine/async/Scheduler.h"

#include "engine/base/Logger.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::Scheduler {
namespace {

/// A float's 0.1 s is a little more than six frames, and should not cost a seventh.
constexpr double TIME_SLACK = 1e-5;

struct Entry {
    double due;
    std::int64_t firstFrame;
    std::uint64_t sequence;
    Job job;
};

std::uint64_t nextSequence = 0;

/// Jobs by the reading of one clock at which they fall due.
class Agenda {
public:
    void Add(double due, std::int64_t firstFrame, Job job)
    {
        // NaN compares false with everything and would upset the heap order, so it becomes 0.
        Push({std::isnan(due) ? 0 : due, firstFrame, nextSequence++, std::move(job)});
    }

    void TakeDue(double now, std::vector<Entry>& due)
    {
        // Entries that are due but may not run in this frame go back after the loop; pushed back
        // within it, they would be popped again without end. A job queued in frame 10 for a past
        // time has firstFrame 11.
        std::vector<Entry> tooYoung;
        while (!heap.empty() && heap.front().due <= now + TIME_SLACK) {
            std::ranges::pop_heap(heap, std::greater(), &Entry::due);
            (heap.back().firstFrame <= Time::FrameNumber() ? due : tooYoung).push_back(std::move(heap.back()));
            heap.pop_back();
        }
        for (Entry& entry : tooYoung)
            Push(std::move(entry));
    }

private:
    void Push(Entry entry)
    {
        heap.push_back(std::move(entry));
        std::ranges::push_heap(heap, std::greater(), &Entry::due);
    }

    std::vector<Entry> heap;
};

struct Queues {
    Agenda byFrame;
    Agenda byGameTime;
    Agenda byRealTime;
    std::vector<Job> physics;
    std::vector<Job> endOfFrame;
};

/// Never destroyed, because destructors of other statics may still end coroutines.
Queues& queues = *new Queues;

void RunAll(std::vector<Job>& jobs)
{
    for (const Job& job : std::exchange(jobs, {}))
        Guarded(nullptr, job);
}

} // namespace

void Soon(Job job)
{
    queues.byFrame.Add(0, 0, std::move(job));
}

void AfterFrames(int frames, Job job)
{
    // In frame 10, a count of 3 gives 13, while 0 or a negative count gives 11.
    queues.byFrame.Add(static_cast<double>(Time::FrameNumber() + std::max(1, frames)), 0, std::move(job));
}

void AtGameTime(double time, Job job)
{
    queues.byGameTime.Add(time, Time::FrameNumber() + 1, std::move(job));
}

void AtRealTime(double time, Job job)
{
    queues.byRealTime.Add(time, Time::FrameNumber() + 1, std::move(job));
}

void AfterPhysicsStep(Job job)
{
    queues.physics.push_back(std::move(job));
}

void AtEndOfFrame(Job job)
{
    queues.endOfFrame.push_back(std::move(job));
}

void RunDue()
{
    std::vector<Entry> due;
    queues.byFrame.TakeDue(static_cast<double>(Time::FrameNumber()), due);
    queues.byGameTime.TakeDue(Time::PreciseNow(), due);
    queues.byRealTime.TakeDue(Time::Real(), due);
    // The sequence counts across all three agendas, so this sort restores one common order.
    std::ranges::sort(due, {}, &Entry::sequence);
    for (const Entry& entry : due)
        Guarded(nullptr, entry.job);
}

void RunPhysicsWaits()
{
    RunAll(queues.physics);
}

void RunEndOfFrameWaits()
{
    RunAll(queues.endOfFrame);
}

void Clear()
{
    // Destroying jobs can run destructors that queue more; those land in the fresh queues, not in
    // the ones being torn down.
    const Queues dropped = std::exchange(queues, {});
}

} // namespace engine::Scheduler
