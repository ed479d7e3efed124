#include "engine/scene/SceneObject.h"
#include "game/units/devices/paths/PathGraphOptimized.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ref<PathGraphOptimized> graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
    try {
        graph->Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        // The map then has no waypoints, and drones fly straight.
    }
    std::vector<IPathGraph::Node> path;
    try {
        graph->FindPath({0, 0, 0}, {30, 2, -20}, path);
    } catch (const std::runtime_error&) {
        // A chain of links that runs in a circle is reported, not followed.
    }
    return 0;
}
