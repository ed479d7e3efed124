#include "backend/game_server/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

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

TEST(WorkerPool, WhatTheLeadWouldRunWhereItStandsWaitsForTheTaskAtWork)
{
    // With one at work at once, the lead's task goes into the queue while another thread's task is at work.
    AtOnce atOnce;
    std::latch began(1);
    std::atomic<bool> ran = false;
    std::atomic<bool> ending = false;
    std::atomic<WorkerPool*> owner = nullptr;
    WorkerPool pool(3, 1, [&] {
        if (ending)
            return false;
        if (WorkerPool* const self = owner.exchange(nullptr)) {
            began.wait();
            self->RunHere([&] {
                atOnce.Begin();
                ran = true;
                atOnce.End();
            });
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    pool.Enqueue([&] {
        atOnce.Begin();
        began.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        atOnce.End();
    });
    owner = &pool;
    while (!ran)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ending = true;
    pool.Stop();
    EXPECT_EQ(atOnce.most, 1);
}

TEST(WorkerPool, ALeadServesOnItsOwnThreadAndHandsItselfOnWhenATaskWaitsLong)
{
    // The lead takes the tasks one by one and runs them where it stands. The first waits for the second: it would never
    // end unless its long wait handed the lead to another thread, which then runs the second. The thread that handed it
    // on is told so, and leads no more beside the one that took it.
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::set<std::thread::id> leads;
    bool ending = false;
    std::atomic<WorkerPool*> owner = nullptr;
    std::latch secondRan(1);
    std::atomic<bool> firstEnded = false;
    std::thread::id first;
    std::thread::id second;
    AtOnce turns;
    std::atomic<int> handedOn = 0;
    std::atomic<int> turnsAfterFirst = 0;
    tasks.emplace_back([&] {
        first = std::this_thread::get_id();
        WorkerPool::WaitsLong();
        for (int waited = 0; waited < 5000 && !secondRan.try_wait(); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        firstEnded = true;
    });
    tasks.emplace_back([&] {
        second = std::this_thread::get_id();
        secondRan.count_down();
    });
    WorkerPool pool(3, 1, [&] {
        std::function<void()> task;
        turns.Begin();
        {
            const std::lock_guard lock(mutex);
            if (tasks.empty() && ending) {
                turns.End();
                return false;
            }
            leads.insert(std::this_thread::get_id());
            if (!tasks.empty() && owner) {
                task = std::move(tasks.front());
                tasks.pop_front();
            }
        }
        if (!task)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        turnsAfterFirst += firstEnded ? 1 : 0;
        turns.End();
        if (task && !owner.load()->RunHere(std::move(task)))
            ++handedOn;
        return true;
    });
    owner = &pool;
    // Some turns after the first task has ended, in which a thread that had handed the lead on would lead again.
    while (turnsAfterFirst < 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    pool.Stop();
    EXPECT_TRUE(secondRan.try_wait());
    EXPECT_NE(first, second);
    EXPECT_TRUE(leads.contains(first) && leads.contains(second)) << "each ran where the lead stood";
    EXPECT_EQ(handedOn, 1) << "only the first handed the lead on";
    EXPECT_EQ(turns.most, 1) << "one thread leads at a time";
}
