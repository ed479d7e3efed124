/*
 * Answers questions about a scene object's components and path, and switches lists of objects on
 * or off. The collider versions first step from the collider to the object it belongs to and then
 * call the object versions, so both give the same answer.
 */
#pragma once

#include "game/Engine.h"
#include "game/core/tools/HierarchyTools.h"

#include <vector>

namespace GOExtensions {

inline std::string GetPath(const Ref<SceneObject>& object)
{
    return MiscToolsCommon::GetSceneObjectPath(object);
}

/// An empty slot throws.
inline void SetActive(const std::vector<Ref<SceneObject>>& objects, bool state)
{
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(state);
}

template <class T>
bool HasComponent(const Ref<SceneObject>& object)
{
    return bool(object->Get<T>());
}

template <class T>
bool HasComponentInParent(const Ref<SceneObject>& object)
{
    return bool(object->GetInParents<T>());
}

template <class T>
Ref<T> GetOrAddComponent(const Ref<SceneObject>& object)
{
    return object->GetOrAdd<T>();
}

} // namespace GOExtensions

namespace ColliderExtensions {

template <class T>
bool HasComponent(const Ref<Component>& collider)
{
    // Taking the address turns the object that the collider returns into the reference the object
    // version expects.
    return GOExtensions::HasComponent<T>(&collider->Object());
}

template <class T>
bool HasComponentInParent(const Ref<Component>& collider)
{
    return GOExtensions::HasComponentInParent<T>(&collider->Object());
}

} // namespace ColliderExtensions
