/*
 * Drives the task helpers, the state machine and the scene singleton through simulated frames and
 * checks the order in which their work happens. Where order matters, the callbacks, coroutines and
 * states append letters to one shared string, so a single comparison shows what ran, when and how
 * often. Nothing advances by itself: work queued or started in a test moves on when RunFrames is
 * called.
 */
#include "game/core/SceneSingleton.h"
#include "game/core/StateMachine.h"
#include "game/core/tasks/AwaitableExtension.h"
#include "game/core/tasks/CallbackProcessor.h"
#include "game/core/tasks/CoroutineController.h"
#include "game/core/tasks/PeriodicTask.h"
#include "game/core/tasks/TasksSheduler.h"
#include "game/core/tasks/ThreadsTasksExtensions.h"
#include "support/Frames.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Expectations compare the whole string, so it has to be empty when a test begins.
std::string story;

// Writes one letter per frame and fails on '!'. The string is taken by value because the coroutine
// frame must own it: a reference to a caller's temporary would dangle after the first suspension.
Routine Spell(std::string letters)
{
    for (const char letter : letters) {
        if (letter == '!')
            throw std::runtime_error("broken");
        story += letter;
        co_await NextFrame();
    }
}

TEST(CallbackProcessor, RunsAThreadsActionsInOrderAndGoesOnAfterAFailure)
{
    SceneObject::Create("host")->Add<CallbackProcessor>();
    std::thread([] {
        CallbackProcessor::QueueCallback([] { story += 'a'; });
        CallbackProcessor::QueueCallback([] { throw std::runtime_error("broken"); });
        CallbackProcessor::QueueCallback([] { story += 'b'; });
    }).join();
    RunFrames();
    // The failing action ends this frame's batch, but 'b' stays queued and still runs ahead of the
    // later 'c'.
    EXPECT_EQ(story, "a");
    CallbackProcessor::QueueCallback([] { story += 'c'; });
    RunFrames();
    EXPECT_EQ(story, "abc");
}

TEST(TasksSheduler, RunsOneAtATimeAlsoPastAFailure)
{
    struct Word : Sheduler::Task {
        explicit Word(std::string letters) : letters(std::move(letters)) {}
        Routine Run() override { return Spell(letters); }

        std::string letters;
    };
    const auto sheduler = Sheduler::TasksSheduler::Create(*SceneObject::Create("host"));
    for (const char* letters : {"abc", "d!e", "fg"})
        sheduler->Shedule(std::make_shared<Word>(letters));
    RunFrames(10);
    // "d!e" writes 'd' and throws on its next step, so 'e' is lost while "fg" still gets its turn.
    EXPECT_EQ(story, "abcdfg");
}

TEST(CoroutineController, HoldsItsRoutineUntilResumedOrRestarted)
{
    CoroutineController controller([] { return Spell("abc"); }, SceneObject::Create("host")->Add<Component>());
    controller.Start();
    EXPECT_THROW(controller.Start(), std::logic_error);
    controller.Pause();
    RunFrames(3);
    controller.Resume();
    RunFrames();
    controller.Stop();
    RunFrames(3);
    // Without the pause, the first three frames alone would have spelt "abc".
    EXPECT_EQ(story, "ab");

    controller.Restart();
    RunFrames(3);
    // Restart goes on with the held routine; beginning afresh would give "ababc".
    EXPECT_EQ(story, "abc");
    EXPECT_EQ(controller.State(), CoroutineState::Finished);
}

TEST(AwaitableExtension, TakesExactlyOneResult)
{
    const TaskSource<int> work;
    const auto builder = AwaitableTaskMethodBuilder<int>::Create();
    builder.Start(work.GetTask());
    EXPECT_THROW(builder.Task().GetResult(), std::logic_error);
    work.Finish(5);
    EXPECT_EQ(builder.Task().GetResult(), 5);
    EXPECT_THROW(builder.SetResult(6), std::logic_error);
}

NAMED_ENUM(Mood, Calm, Angry);

TEST(StateMachine, LeavesAndEntersAlsoTheCurrentState)
{
    struct Calm : ShootingStateMachine::State<std::string> {
        using State::State;
        void BeforeStateChange() override { slave += '>'; }
        void OnStateChanged() override { slave += '<'; }
        void Update() override { slave += '.'; }
    };
    const CapturedLog log;
    ShootingStateMachine::StateMachine<Mood, Calm> machine({{Mood::Calm, std::make_shared<Calm>(story)}});
    for (const Mood mood : {Mood::Calm, Mood::Angry, Mood::Calm}) {
        machine.Update();
        machine.SetState(mood);
    }
    machine.SetNullState();
    machine.Update();
    // The first Update has no state to run. Angry is not registered, so Calm stays and ticks
    // again; setting Calm once more leaves and re-enters it. SetNullState adds no '>'.
    EXPECT_EQ(story, "<..><");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"trying to set non-existing state: Angry"});
}

TEST(SceneSingleton, IsMadeOnDemandAndInitialisedOnce)
{
    struct Pool : SceneSingleton<Pool> {
        void Init() override { story += 'i'; }
    };
    const Ref<Pool> first = Pool::Instance();
    SceneObject::Create("second")->Add<Pool>();
    EXPECT_TRUE(Pool::Instance() == first);
    EXPECT_EQ(story, "i");
}

TEST(PeriodicTask, RunsAtOnceAndThenAfterMoreThanItsDelay)
{
    std::vector<int> ticks;
    int tick = 0;
    PeriodicTask task(Delegate<>::Unowned([&] { ticks.push_back(tick); }), 1);
    for (; tick < 11; ++tick) {
        Time::SetNextFrameLength(0.25);
        RunFrames();
        task.TryExecute();
    }
    // Four frames of 0.25 make exactly 1, which is not more than the delay, so the fifth frame
    // triggers the run.
    EXPECT_EQ(ticks, (std::vector{0, 5, 10}));
}

} // namespace
