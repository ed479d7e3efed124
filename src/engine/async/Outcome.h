#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Fiber;

/// How a routine or task ended, shared by its handles. A failure that no handle has looked at is logged when the last
/// of them goes.
class Outcome {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome();

    Status GetStatus() const { return status; }
    bool IsPending() const { return status == Status::Pending; }

    // Each of these does nothing unless the outcome is pending. Listeners hear of it inside the call.
    void Succeed();
    void Fail(std::exception_ptr exception, std::string source = {});
    void Cancel();

    /// As `Cancel`, but listeners hear of it with the next routines, since this comes amid a destruction.
    void CutOff();

    /// Runs at once if the outcome is known.
    void Listen(std::function<void()> listener);

    /// As `Listen`, for a coroutine that awaits it. That coroutine answers for a failure, even when it is cut off
    /// before it hears of it: the failure goes with the work that was given up, and is not logged.
    void Await(std::function<void()> resume);

    /// Throws the failure, or `Cancelled`, unless it succeeded.
    void Check();

    std::weak_ptr<Fiber> fiber; ///< The coroutine that works for it, if any.

private:
    void Settle(Status result);

    Status status = Status::Pending;
    bool observed = false;
    std::exception_ptr failure;
    std::string failureSource;
    std::vector<std::function<void()>> listeners;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<T> value;
};

template <>
struct OutcomeOf<void> : Outcome {};

} // namespace engine
