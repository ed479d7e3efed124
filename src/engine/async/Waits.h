#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Fiber.h"

#include <functional>

namespace engine {

/// Something that a routine or task can `co_await`. If its token is cancelled, the wait throws `Cancelled`.
class [[nodiscard]] Wait {
public:
    using Arrange = std::function<void(const Waker&)>;

    /// `arrange` is called when the wait begins, and sees to it that the waker is called.
    Wait(Arrange arrange, CancelToken token) : arrange(std::move(arrange)), token(std::move(token)) {}

    bool await_ready() const { return Fiber::MayGoOn() && token.IsCancelled(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const { token.ThrowIfCancelled(); }

protected:
    Arrange arrange;
    CancelToken token;

private:
    CancelRegistration registration;
};

Wait NextFrame(CancelToken token = {});
Wait Frames(int count, CancelToken token = {});

/// Game time, which stands still during a pause. 0 s still costs a frame.
Wait Seconds(float seconds, CancelToken token = {});
Wait RealSeconds(float seconds, CancelToken token = {});
Wait PhysicsStep(CancelToken token = {});

/// After all updates, before destruction and drawing. A wait begun there ends in the next frame.
Wait EndOfFrame(CancelToken token = {});

/// Waits for a condition, which is tested at once and then every frame. What it throws reaches the coroutine.
class [[nodiscard]] Until : public Wait {
public:
    explicit Until(std::function<bool()> condition, CancelToken token = {});

    bool await_ready() const { return Fiber::MayGoOn() && (token.IsCancelled() || condition()); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const;

private:
    void TestNextFrame(const Waker& waker);

    std::function<bool()> condition;
    std::exception_ptr failure;
};

} // namespace engine
