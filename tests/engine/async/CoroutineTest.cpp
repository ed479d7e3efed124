/*
 * Checks when coroutines start, wait, end and give back what they hold, as their owners are
 * disabled, destroyed or unloaded. The actors' coroutines count their steps in one global tally,
 * and guards count there when a coroutine's frame is released; the fixture clears it before each
 * test. A coroutine runs at once up to its first wait, so a step may be counted before any frame
 * has run. Beyond that, tests advance by frames of a sixtieth of a second.
 */
#include "engine/async/Combinators.h"
#include "engine/async/Routine.h"
#include "engine/async/Waits.h"
#include "engine/async/Worker.h"
#include "engine/base/ScopeExit.h"
#include "engine/inject/Container.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Tally {
    int steps = 0;
    int released = 0;
} tally;

struct Actor : Component {
    template <class Coroutine>
    Coroutine Count()
    {
        const ScopeExit release([this] { tally.released += guardWeight.front(); });
        while (true) {
            ++tally.steps;
            co_await NextFrame();
        }
    }

    Routine CountNested() { co_await Count<Routine>(); }

    Routine DestroySelf()
    {
        co_await NextFrame();
        Object().DestroyNow();
        // The rest up to the next wait still runs, and the members must still be there for it. The
        // wait on the empty task is never passed, so the last step is not counted.
        tally.steps += guardWeight.front();
        co_await Task<>();
        ++tally.steps;
    }

    Task<int> Compute()
    {
        const int result = co_await OnWorker([] { return 7; });
        ++tally.steps;
        co_return result;
    }

    Task<> Hold(Ref<Semaphore> gate)
    {
        // The permit lives in the coroutine's frame and goes back when that frame is released,
        // long before the 100 seconds are over.
        const auto permit = co_await gate->Acquire();
        ++tally.steps;
        co_await Seconds(100);
    }

    Task<> GiveUpWhileAsking()
    {
        // The first call makes the count 1. The second destroys the object and still has to read
        // its own captured copy, giving 2. There is no third call, and the -1 below is never set.
        co_await Until([this, weight = guardWeight] {
            if (tally.steps > 0)
                Object().DestroyNow();
            return (tally.steps += weight.front()) > 10;
        });
        tally.steps = -1;
    }

    Task<> AwaitFailingAnswer();

    void Tick() { ++tally.steps; }
    Delegate<> Ticker() { return BIND(Tick); }

    std::vector<int> guardWeight = {1}; ///< On the heap, so that the sanitizer sees a use after the end.
};

/// A plain service whose task holds a guard on a member.
struct Courier : Tracked {
    // Copies the number of guards already run, so a 1 proves that the task ended before the
    // destructor and hence before `parcels` was gone.
    ~Courier() override { tally.steps = tally.released; }

    Task<> Deliver()
    {
        const ScopeExit release([this] { tally.released += parcels.front(); });
        co_await Seconds(100);
    }

    std::vector<int> parcels = {1};
};

Ref<Actor> NewActor()
{
    return SceneObject::Create("actor")->Add<Actor>();
}

Task<> TwoFrameEnds()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
}

Task<int> AnswerAfter(float seconds, int answer, CancelToken token = {})
{
    co_await Seconds(seconds, token);
    // A negative answer stands for failure, which comes only after the wait.
    if (answer < 0)
        throw std::runtime_error("no answer");
    co_return answer;
}

Task<> Actor::AwaitFailingAnswer()
{
    co_await AnswerAfter(0, -1);
    ++tally.steps;
}

/// Each test counts from nothing.
struct Coroutines : testing::Test {
    Coroutines() { tally = {}; }
};
using TimedCalls = Coroutines;

TEST_F(Coroutines, ARoutineEndsWithDeactivationAndATaskWithDestruction)
{
    const auto actor = NewActor();
    const Routine routine = actor->CountNested();
    const Task<> task = actor->Count<Task<>>();
    const Task<> waiter = AsTask(task);
    actor->SetEnabled(false);
    RunFrames();
    // Two steps at the start and two in the frame: disabling the component stops neither the
    // routine nor the task.
    EXPECT_EQ(tally.steps, 4);

    actor->Object().SetActive(false);
    // Deactivation ends the routine at once, and a new one does not even begin. Only the task
    // takes the fifth step.
    EXPECT_FALSE(routine.IsRunning() || actor->CountNested().IsRunning());
    RunFrames();
    EXPECT_EQ(tally.steps, 5);
    EXPECT_EQ(tally.released, 1);

    actor->Object().DestroyNow();
    RunFrames();
    EXPECT_EQ(tally.steps, 5);
    EXPECT_EQ(tally.released, 2);
    EXPECT_TRUE(waiter.WasCancelled());
}

TEST_F(Coroutines, AHostedRoutineIsHeldAndStoppedWithItsNestedOne)
{
    const auto actor = NewActor();
    const auto host = NewActor();
    actor->Object().SetActive(false);
    // The actor is inactive and could not run it; the host's state decides instead, also for the
    // nested routine, which belongs to the actor.
    const Routine routine = RunOn(*host, [&] { return actor->CountNested(); });
    routine.Hold();
    RunFrames(5);
    EXPECT_EQ(tally.steps, 1);

    routine.Resume();
    RunFrames(2);
    EXPECT_EQ(tally.steps, 3);
    host->Object().DestroyNow();
    EXPECT_EQ(tally.released, 1);
}

TEST_F(Coroutines, OneThatDestroysItsObjectPassesNoFurtherWait)
{
    NewActor()->DestroySelf();
    RunFrames(3);
    EXPECT_EQ(tally.steps, 1);
}

TEST_F(Coroutines, AConditionMayDestroyTheObjectThatWaitsForIt)
{
    const Task<> asking = NewActor()->GiveUpWhileAsking();
    RunFrames(3);
    EXPECT_TRUE(asking.WasCancelled());
    EXPECT_EQ(tally.steps, 2);
}

TEST_F(Coroutines, ThoseOfAServiceEndBeforeItsMembers)
{
    Container container;
    container.Bind<Courier>();
    container.Resolve<Courier>()->Deliver();
    container.End();
    EXPECT_EQ(tally.steps, 1);
}

TEST_F(Coroutines, ANewcomerDoesNotTakeAPlaceFromTheQueue)
{
    Semaphore gate(1);
    Task<Semaphore::Permit> first = gate.Acquire();
    Task<Semaphore::Permit> second = gate.Acquire();
    // Dropping the task drops the permit in it. The third asks while the place is free but not yet
    // handed on, and must still queue behind the second.
    first = {};
    const Task<Semaphore::Permit> third = gate.Acquire();
    RunFrames(1);
    EXPECT_TRUE(second.Succeeded() && !third.IsDone());
    second = {};
    RunFrames(1);
    EXPECT_TRUE(third.Succeeded());
}

TEST_F(Coroutines, WaitsTakeTheirFrames)
{
    const struct {
        const char* why;
        std::function<Task<>()> start;
        int frames;
    } cases[] = {
        {"no time still costs a frame", [] { return AsTask(Seconds(0)); }, 1},
        {"a tenth of a second", [] { return AsTask(Seconds(0.1f)); }, 6},
        {"a condition that holds", [] { return AsTask(Until([] { return true; })); }, 0},
        {"a condition",
         [] { return AsTask(Until([end = Time::FrameNumber() + 3] { return Time::FrameNumber() >= end; })); }, 3},
        {"the end of two frames", TwoFrameEnds, 2},
        {"a worker", [] { return OnWorker([] {}); }, 1},
        {"all of two", [] { return AllOf({AnswerAfter(0.1f, 1), AnswerAfter(0.2f, 2)}); }, 12},
        {"the first of two", [] { return AsTask(FirstOf({AnswerAfter(0.2f, 1), AnswerAfter(0.1f, 2)})); }, 6},
        {"a time limit", [] { return AsTask(WithinSeconds(AnswerAfter(9, 1), 0.5f)); }, 30},
    };
    for (const auto& [why, start, frames] : cases) {
        const auto before = Time::FrameNumber();
        const Task<> task = start();
        ASSERT_TRUE(RunUntil([&] { return task.Succeeded(); })) << why;
        EXPECT_EQ(Time::FrameNumber() - before, frames) << why;
    }
}

TEST_F(Coroutines, CancellationIsSilentAndAFailureThatNobodyAwaitsIsLoggedOnce)
{
    const CapturedLog log;
    const auto actor = NewActor();
    const auto linked = CancelSource::Linked({CancelToken::OnDestructionOf(*actor)});
    const Task<int> cancelled = AnswerAfter(9, 1, linked.Token());
    // Both the failing task and its wrapper are dropped, yet the message must appear once, and the
    // cancelled task adds none.
    AsTask(AnswerAfter(0, -1));
    actor->Object().Destroy();
    RunFrames(2);
    EXPECT_TRUE(cancelled.WasCancelled());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"no answer"});
}

TEST_F(Coroutines, AFailureGoesUnloggedWithTheWorkThatAwaitedIt)
{
    const CapturedLog log;
    const auto actor = NewActor();
    const Task<> awaiting = actor->AwaitFailingAnswer();
    // The failure is still to come when the one awaiting it is destroyed, so nobody is left whom
    // it concerns.
    actor->Object().DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(awaiting.WasCancelled());
    EXPECT_EQ(tally.steps, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(Coroutines, APermitReturnsWhenItsHolderIsCutOff)
{
    Semaphore gate(1);
    const auto first = NewActor(), second = NewActor(), third = NewActor();
    for (const auto& actor : {first, second, third})
        actor->Hold(&gate);
    EXPECT_EQ(tally.steps, 1);

    first->DestroyNow();
    second->DestroyNow();
    RunFrames(2);
    // The second was cut off as well and must not keep the place or count a step, so it passes to
    // the third.
    EXPECT_EQ(tally.steps, 2);
    EXPECT_EQ(gate.FreePlaces(), 0);
}

TEST_F(Coroutines, WorkOutlivesNeitherItsSceneNorTheProgram)
{
    Scenes::Load("Narrators");
    RunFrames();
    const Task<int> orphan = NewActor()->Compute();
    // Loading replaces the scene while the worker's answer is on its way. The actor goes with the
    // scene, so the step after the wait is never counted.
    Scenes::Load("Narrators");
    RunFrames(2);
    EXPECT_TRUE(orphan.WasCancelled());
    EXPECT_EQ(tally.steps, 0);

    const auto actor = NewActor();
    actor->Object().KeepAcrossScenes();
    actor->Compute();
    actor->CountNested();
    actor->CallAfter(0, actor->Ticker());
    const Task<int> unowned = AnswerAfter(5, 1);
    FrameLoop::Shutdown();
    // The one step is the first of `CountNested`, taken at once. Neither the worker's answer nor
    // the pending call gets through the shutdown.
    EXPECT_EQ(tally.steps, 1);
    EXPECT_EQ(tally.released, 1);
    EXPECT_TRUE(unowned.WasCancelled());
}

TEST_F(TimedCalls, StackDoNotDriftAndAreCancelledByMethod)
{
    const auto actor = NewActor();
    actor->Object().SetActive(false);
    actor->CallAfter(0, actor->Ticker());
    // The delay is one and a half frames. In ten seconds it fires 400 times, which with the single
    // call makes 401; rounding each delay up to two frames would give 300. The actor is inactive
    // throughout, which does not hold up timed calls.
    actor->CallRepeating(0.025f, 0.025f, actor->Ticker());
    EXPECT_EQ(tally.steps, 0);
    RunSeconds(10);
    EXPECT_EQ(tally.steps, 401);

    // `Ticker` makes a new delegate each time, so calls are matched by object and method.
    actor->CancelCall(actor->Ticker());
    EXPECT_FALSE(actor->IsCallPending(actor->Ticker()));
    RunSeconds(1);
    EXPECT_EQ(tally.steps, 401);
}

} // namespace
