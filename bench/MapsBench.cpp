#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace engine;

namespace {

/// A map's scenery from its files, with its navigation mesh. Goal: 300 ms of the second that a battle's scene may take.
void MapScenery(benchmark::State& state)
{
    for (auto _ : state) {
        Resources::Forget("");
        Resources::Spawn(fmt::format("Levels/Level_Lumbrook_{}", state.range(0)))->DestroyNow();
    }
}
BENCHMARK(MapScenery)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
