/*
 * Runs coroutines step by step and ends them in one place. Start binds a fiber to its owner and
 * host and takes the first step; later steps come from a Waker that calls Resume. Every resume
 * raises the wait number, which makes older wakers stale. A coroutine that returns, throws or is
 * stopped goes through End, which destroys the frame and then settles the outcome.
 */
#include "engine/async/Fiber.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

auto& liveFibers = *new std::list<std::shared_ptr<Fiber>>;
Fiber* current = nullptr;
Component* nextHost = nullptr;

} // namespace

// A waker fits one wait number. If two sources hold wakers for wait 3, the first resumes the
// fiber, which makes it 4, and the second then finds no match.
bool Waker::IsWaiting() const
{
    const auto target = fiber.lock();
    return target && target->wait == wait && !target->stopping;
}

void Waker::operator()() const
{
    if (!IsWaiting())
        return;

    const auto target = fiber.lock();
    if (target->executing)
        Scheduler::Soon(*this); // The wait ended while it was still being set up.
    else if (target->held)
        target->wokenWhileHeld = true;
    else
        target->Resume();
}

std::shared_ptr<Fiber> Fiber::Make(Kind kind, const Tracked* owner, std::shared_ptr<Outcome> outcome)
{
    auto fiber = std::make_shared<Fiber>();
    fiber->kind = kind;
    fiber->owner = WeakLink(owner);
    fiber->outcome = std::move(outcome);
    fiber->outcome->fiber = fiber;
    fiber->listing = liveFibers.insert(liveFibers.end(), fiber);
    return fiber;
}

Waker Fiber::BeginWait()
{
    Waker waker;
    waker.fiber = current->weak_from_this();
    waker.wait = current->wait;
    return waker;
}

bool Fiber::MayGoOn()
{
    return !current->stopping;
}

void Fiber::WaitFor(Outcome& outcome)
{
    const auto worker = outcome.fiber.lock();
    // Only a routine awaited by a routine is nested; a task goes on when its awaiter is stopped.
    if (worker && worker->kind == Kind::Routine && current->kind == Kind::Routine) {
        current->nested = worker;
        if (current->held)
            worker->SetHeld(true);
    }
    outcome.Listen(BeginWait());
}

Component* Fiber::ExchangeNextHost(Component* host)
{
    return std::exchange(nextHost, host);
}

void Fiber::StopAll()
{
    while (!liveFibers.empty())
        liveFibers.back()->Stop();
}

void Fiber::Start(std::coroutine_handle<> coroutine)
{
    frame = coroutine;
    if (Bind())
        Resume();
    else
        Stop();
}

bool Fiber::Bind()
{
    Component* const chosen = kind == Kind::Routine ? ChooseHost() : nullptr;
    if (owner.WasSet() && !(owner.Get() && ownerBinding.Attach(*owner.Get())))
        return false;
    if (!chosen)
        return true;

    if (!chosen->object || !chosen->object->IsActiveInScene()) {
        Logger::Warning("A routine was not started, because its object is inactive", chosen);
        return false;
    }
    host = WeakLink(chosen);
    chosen->Host(shared_from_this());
    return hostBinding.Attach(*chosen);
}

Component* Fiber::ChooseHost() const
{
    // The exchange uses the host up, so that just the first routine started under it goes there.
    if (nextHost)
        return std::exchange(nextHost, nullptr);

    // A routine that runs on another host takes its object's other routines there too.
    if (current && current->host.Get() && owner.WasSet() && current->owner == owner)
        return static_cast<Component*>(current->host.Get());
    return dynamic_cast<Component*>(owner.Get());
}

void Fiber::NoteException()
{
    if (kind == Kind::Routine)
        Logger::CurrentException(owner.Get());
    exception = std::current_exception();
    if (kind == Kind::Task && owner.Get())
        exceptionSource = owner.Get()->LogName();
}

void Fiber::Stop()
{
    if (!frame)
        return;
    // A frame cannot be destroyed while it runs. In that case only the flag is set, MayGoOn makes
    // the next wait suspend, and Resume then calls End.
    stopping = true;
    if (!executing)
        End();
}

void Fiber::SetHeld(bool value)
{
    held = value;
    if (const auto inner = nested.lock())
        inner->SetHeld(value);
    if (held || !std::exchange(wokenWhileHeld, false))
        return;

    // The wake that came during the hold is repeated for the same wait, since a held fiber has not
    // moved on.
    Waker waker;
    waker.fiber = weak_from_this();
    waker.wait = wait;
    Scheduler::Soon(waker);
}

void Fiber::Resume()
{
    const auto keep = shared_from_this();
    ++wait;
    nested.reset();
    Fiber* const outer = std::exchange(current, this);
    executing = true;
    frame.resume();
    executing = false;
    current = outer;
    if (frame.done() || stopping)
        End();
}

void Fiber::End()
{
    // The list and the promise both drop their references to the fiber below, so this one must
    // outlast them.
    const auto keep = shared_from_this();
    const bool finished = frame.done();
    // With the frame handle cleared first, a Stop called from the destructor of a local does
    // nothing.
    const std::coroutine_handle<> ended = std::exchange(frame, nullptr);
    stopping = true;
    liveFibers.erase(listing);
    ownerBinding.Detach();
    hostBinding.Detach();
    if (const auto inner = nested.lock())
        inner->Stop();
    ended.destroy();

    const std::shared_ptr<Outcome> result = std::move(outcome);
    // A coroutine that stops itself but returns before another wait still counts as finished and
    // succeeds. A routine's exception was already logged by NoteException, so it only cancels.
    if (!finished)
        result->CutOff();
    else if (!exception)
        result->Succeed();
    else if (kind == Kind::Routine)
        result->Cancel();
    else
        result->Fail(exception, exceptionSource);
}

} // namespace engine
