#pragma once

#include "engine/content/Fields.h"
#include "engine/content/TreeCopy.h"
#include "game/Engine.h"

namespace ComponentExtensions {

/// Copies the described fields into the object's component of that class, or into a new one. A component of a derived
/// class serves too, if `T` is the original's own class.
template <class T>
Ref<T> CopyComponent(const Ref<SceneObject>& source, const Ref<T>& component)
{
    T& original = *component;
    const bool knowsClass = typeid(original) == typeid(T);
    const std::vector<Ref<T>> present = source->GetAll<T>();
    const auto found = std::ranges::find_if(present, [&](const Ref<T>& each) {
        const T& candidate = *each;
        return knowsClass || typeid(candidate) == typeid(original);
    });
    if (found == present.end() && !original.Type())
        throw std::invalid_argument(original.LogName() + " cannot be copied: its class is not registered");
    const Ref<T> target =
        found != present.end() ? *found : Ref<T>(static_cast<T*>(&source->Add(original.Type()->Create())));
    if (target == component)
        return target;

    Fields from;
    Fields to;
    original.Describe(from);
    knowsClass ? target->T::Describe(to) : target->Describe(to);
    to.CopyFrom(from, TreeCopy());
    target->SetEnabled(original.IsEnabled());
    return target;
}

} // namespace ComponentExtensions
