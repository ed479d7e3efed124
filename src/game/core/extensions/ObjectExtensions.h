#pragma once

#include "engine/base/TypeName.h"
#include "game/Engine.h"

#include <functional>

/// Lookups and copies that wait a frame rather than make a long frame longer.
namespace ObjectExtensions {
namespace detail {

bool WasLastFrameLong();
[[noreturn]] void FailMissingObject(const std::type_info& component);
bool CanCopy(bool hasOriginal);
bool CanCopy(bool hasOriginal, bool hasParent);
Task<Ref<SceneObject>> CopyNextFrame(Ref<SceneObject> original, Placement placement, CancelToken token);

template <class Step>
Task<std::invoke_result_t<Step>> WithinBudget(Step step)
{
    if (WasLastFrameLong())
        co_await NextFrame();
    co_return step();
}

/// A component is copied with its object.
template <class T>
Task<Ref<T>> Copy(Ref<T> original, Placement placement, CancelToken token = {})
{
    if constexpr (std::same_as<T, SceneObject>) {
        co_return co_await CopyNextFrame(original, placement, token);
    } else {
        const std::vector<Ref<T>> siblings = original->Object().template GetAll<T>();
        const auto index = std::find(siblings.begin(), siblings.end(), original) - siblings.begin();
        const Ref<SceneObject> copy = co_await CopyNextFrame(&original->Object(), placement, token);
        co_return copy ? ItemAt(copy->GetAll<T>(), index) : Ref<T>();
    }
}

} // namespace detail

/// Runs the action at once after a short frame, and in the next frame after a long one.
Task<> TestAsyncVoid(Delegate<> action);

template <class T>
Task<Ref<T>> GetComponentAsync(Ref<SceneObject> object)
{
    if (!object)
        detail::FailMissingObject(typeid(T));
    co_return co_await detail::WithinBudget([object] { return object->Get<T>(); });
}

template <class T>
Task<Ref<T>> GetComponentInChildrenAsync(Ref<SceneObject> object, bool includeInactive = false)
{
    const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
    return detail::WithinBudget([=] { return object->GetInChildren<T>(search); });
}

template <class T>
Task<std::vector<Ref<T>>> GetComponentsInChildrenAsync(Ref<SceneObject> object, bool includeInactive = false)
{
    const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
    return detail::WithinBudget([=] { return object->GetAllInChildren<T>(search); });
}

template <class T>
Task<Ref<T>> AddComponentAsync(Ref<SceneObject> object)
{
    return detail::WithinBudget([object] { return object->Add<T>(); });
}

/// Copies an object or a component in the next frame. A missing template fails the task.
template <class T>
Task<Ref<T>> InstantiateAsync(Ref<T> original, Ref<SceneObject> parent = nullptr)
{
    return detail::Copy(original, {.parent = parent});
}

template <class T>
Task<Ref<T>> InstantiateAsync(Ref<T> original, Ref<SceneObject> parent, Vector3 position, Quaternion rotation)
{
    return detail::Copy(original, {parent, position, rotation});
}

/// With a token, a missing template or parent is logged and gives none, and a cancellation leaves no copy behind.
template <class T>
Task<Ref<T>> InstantiateAsync(Ref<T> original, CancelToken token)
{
    if (!detail::CanCopy(bool(original)))
        co_return nullptr;
    co_return co_await detail::Copy(original, {}, token);
}

template <class T>
Task<Ref<T>> InstantiateAsync(Ref<T> original, Ref<SceneObject> parent, CancelToken token)
{
    if (!detail::CanCopy(bool(original), bool(parent)))
        co_return nullptr;
    co_return co_await detail::Copy(original, {.parent = parent}, token);
}

/// Copies a resource, such as a material.
template <class T>
Task<std::shared_ptr<T>> InstantiateAsync(std::shared_ptr<T> original)
{
    if (!original)
        throw MissingReference("InstantiateAsync: there is nothing to copy");
    co_await NextFrame();
    co_return std::make_shared<T>(*original);
}

/// True also for what has been destroyed.
template <class T>
bool IsNullObject(const T& original)
{
    if constexpr (requires { original.has_value(); })
        return !original.has_value();
    else if constexpr (requires { original == nullptr; })
        return original == nullptr;
    else
        return false;
}

/// False for what has been destroyed.
template <class T>
bool IsSystemNull(const T& source)
{
    if constexpr (requires { source.IsDestroyed(); })
        return !source && !source.IsDestroyed();
    else
        return IsNullObject(source);
}

inline bool DoSimple(const std::function<void()>& action)
{
    action();
    return true;
}

} // namespace ObjectExtensions
