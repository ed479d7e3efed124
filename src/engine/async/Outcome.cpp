/*
 * Holds a result that is settled once and tells those who wait for it. Succeed, Fail and Cancel
 * reach listeners through Settle, within the call, while CutOff passes them to the scheduler.
 * Await and Check mark a failure as observed, and the destructor reports one that was not.
 */
#include "engine/async/Outcome.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Cancelled.h"
#include "engine/base/Logger.h"
#include "engine/base/Tracked.h"

#include <stdexcept>

namespace engine {
namespace {

/// Stands in the log for an object that may be gone by now.
struct RememberedName : Tracked {
    explicit RememberedName(std::string name) : name(std::move(name)) {}
    std::string LogName() const override { return name; }

    std::string name;
};

} // namespace

Outcome::~Outcome()
{
    if (status != Status::Failed || observed)
        return;
    const RememberedName source(failureSource);
    Guarded(&source, [this] { std::rethrow_exception(failure); });
}

void Outcome::Succeed()
{
    Settle(Status::Succeeded);
}

void Outcome::Fail(std::exception_ptr exception, std::string source)
{
    if (!IsPending())
        return;
    // Rethrowing is how the type is found out: a Cancelled that escaped a task counts as a
    // cancellation, which the destructor does not report.
    try {
        std::rethrow_exception(exception);
    } catch (const Cancelled&) {
        return Cancel();
    } catch (...) {
        failure = std::move(exception);
        failureSource = std::move(source);
    }
    Settle(Status::Failed);
}

void Outcome::Cancel()
{
    Settle(Status::Cancelled);
}

void Outcome::CutOff()
{
    if (!IsPending())
        return;
    status = Status::Cancelled;
    for (auto& listener : std::exchange(listeners, {}))
        Scheduler::Soon(std::move(listener));
}

void Outcome::Listen(std::function<void()> listener)
{
    if (IsPending())
        listeners.push_back(std::move(listener));
    else
        listener();
}

void Outcome::Await(std::function<void()> resume)
{
    // Set before Listen, which may call resume at once.
    observed = true;
    Listen(std::move(resume));
}

void Outcome::Check()
{
    observed = true;
    switch (status) {
    case Status::Succeeded:
        return;
    case Status::Failed:
        std::rethrow_exception(failure);
    case Status::Cancelled:
        throw Cancelled();
    case Status::Pending:
        throw std::logic_error("The result of a task was read before its end");
    }
}

void Outcome::Settle(Status result)
{
    if (!IsPending())
        return;
    // The status changes and the list is emptied before the first call, so a listener that calls
    // Listen or Check finds a settled outcome and cannot alter the vector being walked.
    status = result;
    for (const auto& listener : std::exchange(listeners, {}))
        Guarded(nullptr, listener);
}

} // namespace engine
