/*
 * Answers questions about where an object sits in the scene tree: its path, its root, or a
 * descendant found by name. The two searches share one pattern, a walk whose callback returns true
 * for as long as nothing has been found.
 */
#include "game/core/tools/HierarchyTools.h"

namespace MiscToolsCommon {

std::string GetSceneObjectPath(const Ref<SceneObject>& object)
{
    // Needs a real object; GetFullTransformName is the one that accepts null.
    return "/" + object->Path();
}

std::string GetFullTransformName(const Ref<SceneObject>& object)
{
    return object ? object->Path() : "(null)";
}

Ref<SceneObject> GetTopParentTransform(const Ref<SceneObject>& object)
{
    return object ? object->Root() : nullptr;
}

Ref<SceneObject> FindInHierarhy(const Ref<SceneObject>& root, std::string_view name)
{
    Ref<SceneObject> found;
    root->Walk([&](SceneObject& object) { return !(found = object.Find(name)); });
    return found;
}

} // namespace MiscToolsCommon

Ref<SceneObject> Additions::GetObjectByNameInChildren(const Ref<SceneObject>& root, std::string_view name)
{
    Ref<SceneObject> found;
    if (root) {
        root->Walk([&](SceneObject& object) {
            // The walk visits the root too, so it is left out by address, not by name.
            if (root != &object && object.Name() == name)
                found = &object;
            return !found;
        });
    }
    return found;
}
