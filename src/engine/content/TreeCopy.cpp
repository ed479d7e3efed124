#include "engine/content/TreeCopy.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

Ref<SceneObject> TreeCopy::Of(const SceneObject& original)
{
    const Ref<SceneObject> root = SceneObject::CreateOutsideScene(original.Name());
    TreeCopy copy;
    copy.CopyStructure(original, *root);
    std::ranges::sort(copy.copies);
    copy.CopyFields();
    return root;
}

Tracked* TreeCopy::CopyOf(const Tracked* original) const
{
    const auto found = std::ranges::lower_bound(copies, original, {}, &decltype(copies)::value_type::first);
    return found != copies.end() && found->first == original ? found->second : nullptr;
}

void TreeCopy::CopyStructure(const SceneObject& original, SceneObject& copy)
{
    copies.emplace_back(&original, &copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());

    // A class that is not registered is something that code hung on the object, and stays behind.
    for (const auto& component : original.Components()) {
        if (!component->Type())
            continue;
        Component& twin = copy.Add(component->Type()->Create());
        twin.SetEnabled(component->IsEnabled());
        copies.emplace_back(component.get(), &twin);
        components.emplace_back(component.get(), &twin);
    }
    for (int i = 0; i < original.ChildCount(); ++i) {
        const Ref<SceneObject> child = original.Child(i);
        CopyStructure(*child, *SceneObject::Create(child->Name(), &copy));
    }
}

void TreeCopy::CopyFields()
{
    Fields from;
    Fields to;
    for (const auto& [original, twin] : components) {
        from.Clear();
        to.Clear();
        original->Describe(from);
        twin->Describe(to);
        to.CopyFrom(from, *this);
    }
}

} // namespace engine
