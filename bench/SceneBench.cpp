#include "engine/content/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct BenchSpinner : Component {
    void Describe(Fields& field) override
    {
        field("speed", speed);
        field("target", target);
    }

    void OnUpdate() override { angle += speed; }

    float speed = 1;
    float angle = 0;
    Ref<SceneObject> target;
};

REGISTER_COMPONENT(BenchSpinner);

Ref<SceneObject> SpinnerTemplate(int objects)
{
    const Ref<SceneObject> root = SceneObject::CreateOutsideScene("Spinners");
    for (int i = 1; i < objects; ++i)
        SceneObject::Create("Spinner", root)->Add<BenchSpinner>()->target = root;
    return root;
}

void UpdatingComponents(benchmark::State& state)
{
    constexpr int COUNT = 10'000;
    Time::SetFixedStep(true);
    const Ref<SceneObject> spinners = SpinnerTemplate(COUNT)->Copy();
    while (state.KeepRunningBatch(COUNT))
        FrameLoop::RunFrame();
    spinners->DestroyNow();
}
BENCHMARK(UpdatingComponents);

void CopyingATemplateOf100Objects(benchmark::State& state)
{
    const Ref<SceneObject> original = SpinnerTemplate(100);
    for (auto _ : state) {
        const Ref<SceneObject> copy = original->Copy();
        state.PauseTiming();
        copy->Destroy();
        FrameLoop::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyingATemplateOf100Objects)->Unit(benchmark::kMicrosecond);

} // namespace
