/*
 * Times the spawning of the first map, sphere casts across it, and its frames with and without ten
 * walking soldiers. Each benchmark makes a depot of its own, which spawns the level, runs two
 * frames to settle it and destroys it at the end. Soldiers are created under the level, so they
 * belong to the depot that made them. Places come from a generator with a fixed seed.
 */
#include "engine/animation/BodyAnimator.h"
#include "engine/content/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

/// The first map, for the time of one benchmark.
class BenchDepot {
public:
    BenchDepot()
    {
        // The level is a member with an initializer, so it is already spawned here and both frames
        // run with it in the scene.
        Time::SetFixedStep(true);
        FrameLoop::RunFrame();
        FrameLoop::RunFrame();
    }
    ~BenchDepot() { level->DestroyNow(); }

    Vector3 SomePlace()
    {
        // Braces evaluate from left to right, so the first draw is x and the second is z.
        // `value()` throws if no point is found.
        std::uniform_real_distribution<float> across(-46, 46);
        return Navigation::NearestPoint({across(chance), 0, across(chance)}, 20).value();
    }

    Ref<SceneObject> AddSoldier()
    {
        const Ref<SceneObject> soldier = SceneObject::Create("Soldier", level);
        soldier->SetLayer(Layers::Find("Enemy"));
        soldier->SetPosition(SomePlace());
        soldier->Add<PhysicsBody>()->SetKeptUpright(true);
        const Ref<CapsuleCollider> body = soldier->Add<CapsuleCollider>();
        body->SetRadius(0.35f);
        body->SetCenter(Axis::UP);

        const Ref<SceneObject> figure = Resources::Spawn("Soldier/Figure", {.parent = soldier});
        figure->Get<BodyAnimator>()->SetFloat(MotionId("xAxis"), 0.4f);
        figure->Get<BodyAnimator>()->SetFloat(MotionId("yAxis"), 0.9f);
        const Ref<BoxCollider> head = figure->Find("Skeleton/Hips/Spine/Chest/Head")->Add<BoxCollider>();
        head->SetSize(Vector3(0.3f));
        head->SetCenter(Axis::UP * 0.15f);
        head->SetTrigger(true);
        return soldier;
    }

private:
    const Ref<SceneObject> level = Resources::Spawn("Levels/Level_Lumbrook_1");
    // The same seed for every depot, so each run draws the same sequence and its times can be
    // compared.
    std::mt19937 chance{1};
};

/// Goal: 300 ms.
void MapWithNavigationMesh(benchmark::State& state)
{
    for (auto _ : state) {
        Resources::Forget("");
        // Built and destroyed inside the timed loop, so the time covers the spawning, the two
        // frames and the teardown.
        BenchDepot depot;
    }
}
BENCHMARK(MapWithNavigationMesh)->Unit(benchmark::kMillisecond);

/// Goal: 3 µs for a ray, which is a radius of 0 cm.
void CastOnMap(benchmark::State& state)
{
    BenchDepot depot;
    std::vector<Vector3> eyes(1024);
    // Chosen before the loop, so that the search for places on the navigation mesh is not timed
    // with the casts.
    std::ranges::generate(eyes, [&] { return depot.SomePlace() + Axis::UP * 1.5f; });
    size_t next = 0;
    for (auto _ : state) {
        // Each cast ends where the next begins: the first goes from eye 0 to eye 1, and the one
        // from eye 1023 wraps round to eye 0.
        const Vector3& from = eyes[next % eyes.size()];
        const Vector3& to = eyes[++next % eyes.size()];
        // The argument is in centimetres, so 12 becomes a radius of 0.12. Without `DoNotOptimize`
        // the unused result could let the compiler drop the cast.
        benchmark::DoNotOptimize(Physics::SweepSphere(from, state.range() / 100.f, to - from, 200));
    }
}
BENCHMARK(CastOnMap)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

// The same map without soldiers: what `FrameOfTenWalkers` costs beyond this is the soldiers'
// share.
void FrameOfAMapAtRest(benchmark::State& state)
{
    BenchDepot depot;
    for (auto _ : state)
        FrameLoop::RunFrame();
}
BENCHMARK(FrameOfAMapAtRest)->Unit(benchmark::kMicrosecond);

/// Nine agents and a player, animated, each with a collider on the head joint. Goal: 100 µs.
void FrameOfTenWalkers(benchmark::State& state)
{
    BenchDepot depot;
    const Ref<PhysicsBody> player = depot.AddSoldier()->Get<PhysicsBody>();
    std::vector<Ref<NavigationAgent>> bots(9);
    std::ranges::generate(bots, [&] { return depot.AddSoldier()->Add<NavigationAgent>(); });
    for (auto _ : state) {
        // The heading turns with time, so the player walks in a curve. The vertical speed is
        // carried over, or each round would cancel his fall.
        player->SetVelocity(WithY(Euler(0, Time::Now() * 20, 0) * Axis::FORWARD * 3.f, player->Velocity().y));
        for (const Ref<NavigationAgent>& bot : bots) {
            // A bot gets a new goal only once it has no path, so the timed frames include an
            // occasional search but not nine in each.
            if (!bot->HasPath())
                bot->SetDestination(depot.SomePlace());
        }
        FrameLoop::RunFrame();
    }
}
BENCHMARK(FrameOfTenWalkers)->Unit(benchmark::kMicrosecond);

} // namespace
