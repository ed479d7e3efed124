#pragma once

#include "game/Engine.h"
#include "game/core/tasks/CoroutineController.h"

#include <memory>

namespace ComponentExtensions {

template <class T>
Ref<T> GetOrAddComponent(const Ref<Component>& component)
{
    return component->Object().GetOrAdd<T>();
}

/// Timed calls of a method of `source`, in game time: `Invoke(this, BIND(Hide), 2)`. An empty action throws.
void Invoke(const Ref<Component>& source, const Delegate<>& action, float time);
void InvokeRepeating(const Ref<Component>& source, const Delegate<>& action, float time, float repeatRate);
void CancelInvoke(const Ref<Component>& source, const Delegate<>& action);
bool IsInvoking(const Ref<Component>& source, const Delegate<>& action);

} // namespace ComponentExtensions

namespace ActionExtensions {

template <class Action, class... Parameters>
void SafeInvoke(const Action& action, Parameters&&... parameters)
{
    if (action)
        action(std::forward<Parameters>(parameters)...);
}

} // namespace ActionExtensions

namespace DelegateExtensions {

std::string_view GetMethodName(const Delegate<>& action);

} // namespace DelegateExtensions

namespace CoroutineExtensions {

/// Starts a routine on `owner`, and sets `controller` to what pauses, resumes and stops it.
Routine StartCoroutineEx(const Ref<Component>& owner, std::function<Routine()> routine,
                         std::shared_ptr<CoroutineController>& controller);

} // namespace CoroutineExtensions
