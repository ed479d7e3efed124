/*
 * Suspends a coroutine until the scheduler or a cancellation calls its waker. The functions here
 * make a Wait out of a closure that books the waker for a frame, a time or a phase.
 * Wait::await_suspend runs that closure and ties the same waker to the token, and await_resume
 * throws if the token was cancelled. Until has no moment to book, so it tests its condition again
 * in each frame.
 */
#include "engine/async/Waits.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<>)
{
    const Waker waker = Fiber::BeginWait();
    arrange(waker);
    registration = token.OnCancel([waker] { Scheduler::Soon(waker); });
}

Wait NextFrame(CancelToken token)
{
    return Frames(1, std::move(token));
}

Wait Frames(int count, CancelToken token)
{
    return {[count](const Waker& waker) { Scheduler::AfterFrames(count, waker); }, std::move(token)};
}

Wait Seconds(float seconds, CancelToken token)
{
    // The closure runs when the wait begins, so the time counts from the await and not from this
    // call.
    return {[seconds](const Waker& waker) { Scheduler::AtGameTime(Time::PreciseNow() + seconds, waker); },
            std::move(token)};
}

Wait RealSeconds(float seconds, CancelToken token)
{
    return {[seconds](const Waker& waker) { Scheduler::AtRealTime(Time::Real() + seconds, waker); }, std::move(token)};
}

Wait PhysicsStep(CancelToken token)
{
    return {Scheduler::AfterPhysicsStep, std::move(token)};
}

Wait EndOfFrame(CancelToken token)
{
    return {Scheduler::AtEndOfFrame, std::move(token)};
}

Until::Until(std::function<bool()> condition, CancelToken token)
    : Wait(nullptr, std::move(token)), condition(std::move(condition))
{
}

void Until::await_suspend(std::coroutine_handle<> coroutine)
{
    // Set only now, because a captured `this` would dangle if the awaiter were moved after its
    // construction.
    arrange = [this](const Waker& waker) { TestNextFrame(waker); };
    Wait::await_suspend(coroutine);
}

void Until::await_resume() const
{
    Wait::await_resume();
    if (failure)
        std::rethrow_exception(failure);
}

void Until::TestNextFrame(const Waker& waker)
{
    // This awaiter lives in the coroutine's frame, and so for as long as the waker is waiting. The condition itself
    // may end that, so it is taken out of the frame while it runs.
    Scheduler::AfterFrames(1, [this, waker] {
        if (!waker.IsWaiting())
            return;

        std::function<bool()> test = std::move(condition);
        std::exception_ptr thrown;
        // Stays true when the test throws, so that the coroutine is woken and await_resume can
        // rethrow.
        bool over = true;
        try {
            over = token.IsCancelled() || test();
        } catch (...) {
            thrown = std::current_exception();
        }
        if (!waker.IsWaiting())
            return;

        condition = std::move(test);
        failure = thrown;
        if (over)
            waker();
        else
            TestNextFrame(waker);
    });
}

} // namespace engine
