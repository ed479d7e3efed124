#include "backend/game_server/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

using backend::WorkerPool;

namespace {

/// Counts the tasks at work at once, and the most of them.
struct AtOnce {
    std::atomic<int> now = 0;
    std::atomic<int> most = 0;

    void Begin()
    {
        const int working = ++now;
        int seen = most;
        while (working > seen && !most.compare_exchange_weak(seen, working)) {
        }
    }
    void End() { --now; }
};

} // namespace

TEST(WorkerPool, TakesOnlySoManyTasksAtOnceAndDoesEveryOneQueuedBeforeItStops)
{
    const struct {
        size_t threads;
        size_t working;
    } cases[] = {{8, 1}, {8, 3}};
    for (const auto& [threads, working] : cases) {
        AtOnce atOnce;
        std::atomic<int> done = 0;
        {
            WorkerPool pool(threads, working);
            for (int task = 0; task < 200; ++task)
                pool.Enqueue([&] {
                    atOnce.Begin();
                    std::this_thread::yield();
                    atOnce.End();
                    ++done;
                });
            pool.Stop();
            EXPECT_EQ(done, 200) << threads << " threads, " << working << " at once";
        }
        EXPECT_LE(atOnce.most, static_cast<int>(working)) << threads << " threads, " << working << " at once";
    }
}

TEST(WorkerPool, AnotherThreadTakesTheNextTaskWhileOneWaitsLong)
{
    // With one at work at once, the first task waits for the second: it would never end unless its long wait let
    // another thread take the second.
    WorkerPool pool(2, 1);
    std::latch secondRan(1);
    std::atomic<bool> firstEnded = false;
    pool.Enqueue([&] {
        WorkerPool::WaitsLong();
        secondRan.wait();
        firstEnded = true;
    });
    pool.Enqueue([&] { secondRan.count_down(); });
    pool.Stop();
    EXPECT_TRUE(firstEnded);
}
