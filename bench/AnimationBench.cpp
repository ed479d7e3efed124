/*
 * Times whole frames for ten soldier figures that hang under one parent and share the same two
 * motion values. The argument decides whether each figure's head position is also read after the
 * frame.
 */
#include "engine/animation/BodyAnimator.h"
#include "engine/content/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// Animation alone: with 0 nobody reads the poses, with 1 all are read.
void FrameOfTenFigures(benchmark::State& state)
{
    Time::SetFixedStep(true);
    const Ref<SceneObject> squad = SceneObject::Create("Squad");
    std::vector<Ref<SceneObject>> heads;
    for (int i = 0; i < 10; ++i) {
        const Ref<SceneObject> figure = Resources::Spawn("Soldier/Figure", {.parent = squad});
        figure->Get<BodyAnimator>()->SetFloat(MotionId("xAxis"), 0.4f);
        figure->Get<BodyAnimator>()->SetFloat(MotionId("yAxis"), 0.9f);
        // With 0 the list stays empty and the loop below reads nothing; with 1 it holds ten heads,
        // read after each frame.
        if (state.range() == 1)
            heads.push_back(figure->Find("Skeleton/Hips/Spine/Chest/Head"));
    }
    for (auto _ : state) {
        FrameLoop::RunFrame();
        for (const Ref<SceneObject>& head : heads)
            benchmark::DoNotOptimize(head->Position());
    }
    squad->DestroyNow();
}
BENCHMARK(FrameOfTenFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
