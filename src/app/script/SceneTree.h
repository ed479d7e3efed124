#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

/// Every object that is active in the scene, those that outlive scenes included, in tree order.
std::vector<engine::SceneObject*> ActiveObjects();

/// The active objects whose path ends with `path`: "Play", "Menu/Play" or, from a root, "/Hangar/Menu/Play".
std::vector<engine::SceneObject*> ActiveObjectsAt(std::string_view path);

/// One indented line for each active object, with its components and annotations.
std::string DescribeTree();

} // namespace app
