#include "engine/scene/SceneObject.h"
#include "game/units/devices/paths/PathGraphOptimized.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace engine;

namespace {

/// A drone's search from one corner of a map's graph to the node farthest from it. Goal: 1 ms.
void DronePathAcrossAMap(benchmark::State& state)
{
    const auto graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
    graph->SetGraphName(fmt::format("Level_Lumbrook_{}", state.range(0)));
    const auto nodes = graph->GetNodes().value();
    const Vector3 start = nodes.front().position;
    Vector3 finish = start;
    for (const auto& node : nodes)
        if (glm::distance(node.position, start) > glm::distance(finish, start))
            finish = node.position;

    std::vector<IPathGraph::Node> path;
    for (auto _ : state) {
        path.clear();
        benchmark::DoNotOptimize(graph->FindPath(start, finish, path));
    }
    graph->Object().DestroyNow();
}
BENCHMARK(DronePathAcrossAMap)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
