/*
 * Implements the part of a component that works outside its frame steps: timed calls, hosted
 * routines and methods called by name. Timed calls and routines live in a Background made on first
 * need. Waking, enabling and destroying are left to Lifecycle, which reads the flags set here.
 */
#include "engine/scene/Component.h"

#include "engine/async/Fiber.h"
#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

struct Component::TimedCall {
    Delegate<> method;
    double due;
    float period;
};

/// What runs for a component outside its steps. Most components have none of it.
struct Component::Background {
    std::vector<std::weak_ptr<Fiber>> routines;
    std::vector<std::shared_ptr<TimedCall>> calls;
};

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value)
{
    enabled = value;
    // Before the wake the flag is just stored; Lifecycle reads it when the component wakes.
    if (woke)
        Lifecycle::Refresh(*this);
}

void Component::Destroy()
{
    Lifecycle::DestroyLater(*this);
}

void Component::DestroyNow()
{
    Lifecycle::DestroyNow(*this);
}

void Component::Describe(Fields&) {}

bool Component::CallMethod(std::string_view name, const std::vector<std::any>& arguments)
{
    Fields fields(name);
    Describe(fields);
    if (!fields.WantedMethod())
        return false;
    fields.WantedMethod()(arguments);
    return true;
}

bool Component::HasMethod(std::string_view name)
{
    Fields fields(name);
    Describe(fields);
    return bool(fields.WantedMethod());
}

void Component::CallAfter(float seconds, Delegate<> method)
{
    CallRepeating(seconds, 0, std::move(method));
}

void Component::CallRepeating(float firstAfter, float period, Delegate<> method)
{
    auto& calls = EnsureBackground().calls;
    calls.push_back(
        std::make_shared<TimedCall>(std::move(method), Time::PreciseNow() + std::max(0.f, firstAfter), period));
    ScheduleTimedCall(calls.back());
}

void Component::ScheduleTimedCall(const std::shared_ptr<TimedCall>& call)
{
    // The list in Background is the lasting owner of the call and the scheduler holds a weak
    // pointer, so cancelling means erasing from the list: the lock then fails and nothing runs.
    Scheduler::AtGameTime(call->due, [self = Ref(this), pending = std::weak_ptr(call)] {
        if (const auto due = pending.lock(); due && self)
            self->RunTimedCall(due);
    });
}

void Component::RunTimedCall(const std::shared_ptr<TimedCall>& call)
{
    if (call->period > 0) {
        // Counts from the time it was due, not from now, so lateness does not add up: due at 10.0
        // with a period of 0.5, it is next due at 10.5 even if it ran at 10.2. Scheduling comes
        // before the method runs, so the method can cancel its own repetition.
        call->due += call->period;
        ScheduleTimedCall(call);
    } else {
        // Erased before it runs, so inside the method the call no longer counts as pending. The
        // caller's shared pointer keeps it alive until the method returns.
        std::erase(background->calls, call);
    }
    Guarded(this, call->method);
}

bool Component::IsCallPending(const Delegate<>& method) const
{
    return background && std::ranges::any_of(background->calls, [&](auto& call) { return call->method == method; });
}

void Component::CancelCall(const Delegate<>& method)
{
    if (background)
        std::erase_if(background->calls, [&](const auto& call) { return call->method == method; });
}

void Component::CancelAllCalls()
{
    if (background)
        background->calls.clear();
}

void Component::Host(const std::shared_ptr<Fiber>& routine)
{
    auto& routines = EnsureBackground().routines;
    // Finished routines are swept out only when the list would have to grow, which keeps most
    // additions cheap.
    if (routines.size() == routines.capacity())
        std::erase_if(routines, [](const auto& other) { return other.expired(); });
    routines.push_back(routine);
}

void Component::StopAllRoutines()
{
    if (!background)
        return;
    // Takes the list out first, since stopping a routine can run code that hosts another and would
    // change the list under the loop.
    for (const auto& hosted : std::exchange(background->routines, {})) {
        if (const auto routine = hosted.lock())
            routine->Stop();
    }
}

std::string Component::LogName() const
{
    return fmt::format("{} on {}", TypeName(typeid(*this)), object ? object->Path() : "no object");
}

void Component::WatchObject()
{
    watching = true;
    object->watched = true;
}

void Component::OnUpdate()
{
    // Reached only when the class does not override the step. The first call takes the component
    // off that step's list.
    Lifecycle::ForgetStep(*this, ComponentStep::Update);
}

void Component::OnPhysicsStep()
{
    Lifecycle::ForgetStep(*this, ComponentStep::Physics);
}

void Component::OnLateUpdate()
{
    Lifecycle::ForgetStep(*this, ComponentStep::LateUpdate);
}

Component::Background& Component::EnsureBackground()
{
    if (!background)
        background = std::make_unique<Background>();
    return *background;
}

} // namespace engine
