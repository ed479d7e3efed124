/*
 * Times the frame loop over many updating components, over idle ones, and the copying of a tree of
 * objects. Two small components supply the load: one does a single addition in each update, the
 * other only hosts a sleeping routine. The spinner template is built outside the scene and copied
 * from there.
 */
#include "engine/async/Routine.h"
#include "engine/async/Waits.h"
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

    // Described above together with `target`, while `angle` is only running state and is left out.
    float speed = 1;
    float angle = 0;
    Ref<SceneObject> target;
};

REGISTER_COMPONENT(BenchSpinner);

/// Has no frame step, and hosts a routine that sleeps for the whole run.
struct BenchSleeper : Component {
    Routine Doze() { co_await Seconds(1e6f); }
};

REGISTER_COMPONENT(BenchSleeper);

Ref<SceneObject> SpinnerTemplate(int objects)
{
    const Ref<SceneObject> root = SceneObject::CreateOutsideScene("Spinners");
    // Starts at 1 because the root counts as one of the objects: 100 gives the root and 99
    // spinners. Each spinner refers back to the root, so the copied tree holds references within
    // itself.
    for (int i = 1; i < objects; ++i)
        SceneObject::Create("Spinner", root)->Add<BenchSpinner>()->target = root;
    return root;
}

void UpdatingComponents(benchmark::State& state)
{
    constexpr int COUNT = 10'000;
    Time::SetFixedStep(true);
    const Ref<SceneObject> spinners = SpinnerTemplate(COUNT)->Copy();
    // One frame counts as 10,000 rounds, so the reported time is for one object and not for the
    // frame.
    while (state.KeepRunningBatch(COUNT))
        FrameLoop::RunFrame();
    spinners->DestroyNow();
}
BENCHMARK(UpdatingComponents);

/// A frame costs what is awake: the argument counts sleepers, hidden spinners and components without a frame step,
/// and the time per frame should not grow with it.
void AFrameAmongIdleObjects(benchmark::State& state)
{
    Time::SetFixedStep(true);
    const Ref<SceneObject> idle = SceneObject::Create("Idle");
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", idle);
    // Hidden before the spinners are added, so they never have an active parent.
    hidden->SetActive(false);
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("Sleeper", idle)->Add<BenchSleeper>()->Doze();
        SceneObject::Create("Spinner", hidden)->Add<BenchSpinner>();
    }
    // One frame outside the timing, so that the first frame after so many creations does not
    // count.
    FrameLoop::RunFrame();
    for (auto _ : state)
        FrameLoop::RunFrame();
    idle->DestroyNow();
}
BENCHMARK(AFrameAmongIdleObjects)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void CopyingATemplateOf100Objects(benchmark::State& state)
{
    const Ref<SceneObject> original = SpinnerTemplate(100);
    for (auto _ : state) {
        const Ref<SceneObject> copy = original->Copy();
        // Clearing away the copy, and the frame that follows, stay out of the time, which leaves
        // `Copy` alone in it.
        state.PauseTiming();
        copy->Destroy();
        FrameLoop::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyingATemplateOf100Objects)->Unit(benchmark::kMicrosecond);

} // namespace
