/*
 * Collects the active objects of the scene and turns them into text. A walk from the scene's roots
 * builds one list, and both the lookup by path and the printed tree start from it, so a path can
 * find just the objects that the tree shows. The annotation functions in the registry add their
 * own words to an object's line.
 */
#include "app/script/SceneTree.h"

#include "app/script/Registry.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

bool IsAt(const SceneObject& object, std::string_view path)
{
    // The slash only marks a path from the root and is cut off before the comparison:
    // "/Hangar/Menu" asks for an object whose whole path is "Hangar/Menu".
    return path.starts_with('/') ? object.Path() == path.substr(1) : object.PathEndsWith(path);
}

std::string DescribeObject(SceneObject& object)
{
    std::string line;
    // Two spaces for each ancestor, so a root gets none and its grandchild four.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent())
        line += "  ";
    line += object.Name();

    std::vector<std::string> components;
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        components.push_back(TypeName(typeid(component)) + (component.IsEnabled() ? "" : " (off)"));
    }
    if (!components.empty())
        line += fmt::format(" [{}]", fmt::join(components, ", "));

    for (const auto& annotate : Registry::Instance().annotations) {
        // An empty annotation adds nothing, not even the space before it.
        if (const std::string annotation = annotate(object); !annotation.empty())
            line += ' ' + annotation;
    }
    return line;
}

} // namespace

std::vector<SceneObject*> ActiveObjects()
{
    // Plain pointers that keep no object alive, so use the list before objects can be destroyed.
    std::vector<SceneObject*> objects;
    const auto collect = [&](SceneObject& object) {
        objects.push_back(&object);
        return true;
    };
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->IsActiveInScene())
            root->Walk(collect, Search::ActiveOnly);
    }
    return objects;
}

std::vector<SceneObject*> ActiveObjectsAt(std::string_view path)
{
    std::vector<SceneObject*> objects = ActiveObjects();
    std::erase_if(objects, [&](const SceneObject* object) { return !IsAt(*object, path); });
    return objects;
}

std::string DescribeTree()
{
    std::string tree = fmt::format("Scene {}\n", Scenes::ActiveName());
    for (SceneObject* object : ActiveObjects())
        tree += fmt::format("  {}\n", DescribeObject(*object));
    return tree;
}

} // namespace app
