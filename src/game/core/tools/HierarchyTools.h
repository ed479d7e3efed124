#pragma once

#include "game/Engine.h"

namespace MiscToolsCommon {

/// "/root/child/leaf"
std::string GetSceneObjectPath(const Ref<SceneObject>& object);

/// "root/child/leaf", or "(null)".
std::string GetFullTransformName(const Ref<SceneObject>& object);
Ref<SceneObject> GetTopParentTransform(const Ref<SceneObject>& object);

/// A descendant by name or slash path. At every level the direct children win over the deeper ones.
Ref<SceneObject> FindInHierarhy(const Ref<SceneObject>& root, std::string_view name);

/// Switches the objects that carry the components. Empty slots are passed over.
template <class Components>
void SetObjectsActivityByComponents(const Components& components, bool active)
{
    for (const auto& component : components) {
        if (component)
            component->Object().SetActive(active);
    }
}

template <class Components>
void SetObjectsActivity(const Components& components, bool active)
{
    SetObjectsActivityByComponents(components, active);
}

/// For pointers of any kind to `IActivated`.
template <class Items>
void SetActiveActivatedObjectsCollection(const Items& items, bool active)
{
    for (const auto& item : items) {
        if (item)
            item->SetActivated(active);
    }
}

} // namespace MiscToolsCommon

namespace Additions {

/// Strictly depth first: a grandchild under the first child wins over the second child.
Ref<SceneObject> GetObjectByNameInChildren(const Ref<SceneObject>& root, std::string_view name);

} // namespace Additions
