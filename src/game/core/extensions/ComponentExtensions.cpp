/*
 * Forwards timed calls to the component that owns them, and starts routines under a controller.
 * The delegate functions pass their action through Required first, so an empty one fails at the
 * call and not when the time is up.
 */
#include "game/core/extensions/ComponentExtensions.h"

namespace {

// Passed on by value: a reference to the argument would outlive a temporary.
Delegate<> Required(const Delegate<>& action)
{
    if (!action)
        throw MissingReference("The action is empty");
    return action;
}

} // namespace

namespace ComponentExtensions {

void Invoke(const Ref<Component>& source, const Delegate<>& action, float time)
{
    source->CallAfter(time, Required(action));
}

void InvokeRepeating(const Ref<Component>& source, const Delegate<>& action, float time, float repeatRate)
{
    source->CallRepeating(time, repeatRate, Required(action));
}

void CancelInvoke(const Ref<Component>& source, const Delegate<>& action)
{
    source->CancelCall(Required(action));
}

bool IsInvoking(const Ref<Component>& source, const Delegate<>& action)
{
    return source->IsCallPending(Required(action));
}

} // namespace ComponentExtensions

std::string_view DelegateExtensions::GetMethodName(const Delegate<>& action)
{
    return Required(action).MethodName();
}

Routine CoroutineExtensions::StartCoroutineEx(const Ref<Component>& owner, std::function<Routine()> routine,
                                              std::shared_ptr<CoroutineController>& controller)
{
    // Checked before `controller` is assigned, so a throw leaves the caller's old controller in
    // place.
    if (!routine)
        throw std::invalid_argument("routine");
    const auto made = std::make_shared<CoroutineController>(std::move(routine), owner);
    // Set before Start, so code that runs during the start already sees the new controller. The
    // local `made` keeps it alive even if that code replaces the caller's pointer.
    controller = made;
    return made->Start();
}
