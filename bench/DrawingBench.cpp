#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/View.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace engine;

namespace {

/// Stands for a sprite, or with several quads for a label, so that the batch is measured alone.
struct BenchQuads : Drawable {
    Bounds WorldBounds() const override { return {}; }
    void AddQuads(QuadBatch& batch) override { batch.Add({.texture = texture}, quads, Object().LocalToWorld()); }

    const Texture* texture = nullptr;
    std::vector<Quad> quads;
};

/// 100 tiles of five sprites and two labels each, interleaved as in a shop's list.
Ref<SceneObject> BuildInterface()
{
    static const Texture atlas(1024, 1024);
    static const Texture glyphs(1024, 1024);
    const Ref<SceneObject> root = SceneObject::Create("Interface");
    const Ref<Camera> camera = root->Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 540;

    for (int tile = 0; tile < 100; ++tile) {
        for (int part = 0; part < 7; ++part) {
            const Ref<BenchQuads> shown = SceneObject::Create("Part", root)->Add<BenchQuads>();
            shown->Object().SetPosition({tile % 10 * 190 - 950, tile / 10 * 106 - 530, 10});
            shown->texture = part < 5 ? &atlas : &glyphs;
            for (int quad = 0; quad < (part < 5 ? 1 : 12); ++quad) {
                const Vector2 corner = part < 5 ? Vector2(part * 25, 0) : Vector2(quad * 14, (part - 4) * 30);
                const Vector2 size = part == 0 ? Vector2(180, 100) : part < 5 ? Vector2(48) : Vector2(14, 22);
                shown->quads.push_back(Quad::Upright(corner, corner + size, {0, 0}, size / 1024.0f));
            }
        }
    }
    return root;
}

/// 100 by 100 m with 900 static props and ten moving ones, seen from a soldier's height.
Ref<SceneObject> BuildBattlefield()
{
    const Ref<SceneObject> root = SceneObject::Create("Battlefield");
    const auto add = [&](const char* mesh, const char* material, Vector3 position, Vector3 scale) {
        const Ref<MeshRenderer> renderer = SceneObject::Create("Prop", root)->Add<MeshRenderer>();
        renderer->Object().SetPosition(position);
        renderer->Object().SetLocalScale(scale);
        renderer->SetMesh(Resources::Load<Mesh>(mesh));
        renderer->SetMaterial(Resources::Load<Material>(material));
        return renderer;
    };
    add("Meshes/Box", "Materials/Ground", {0, -0.5f, 0}, {100, 1, 100})->SetStatic(true);
    for (int prop = 0; prop < 900; ++prop) {
        const int row = prop / 30;
        const int column = prop % 30;
        add(prop % 3 ? "Meshes/Box" : "Meshes/Cylinder", "Materials/Rough", {column * 3.3f - 48, 0.5f, row * 3.3f - 48},
            {1, 1 + prop % 7, 1})
            ->SetStatic(true);
    }
    for (int soldier = 0; soldier < 10; ++soldier)
        add("Meshes/Capsule", "Materials/Rough", {soldier - 5, 1, soldier * 3 - 30}, Vector3(2))->contactShadow = 0.5f;

    SceneObject::Create("Sun", root)->Add<Sun>()->Object().SetEulerAngles({45, -50, 0});
    root->Add<Atmosphere>()->sky = Resources::Load<Material>("Materials/DaySky");
    SceneObject::Create("Camera", root)->Add<Camera>()->Object().SetPosition({0, 2, -40});
    return root;
}

/// Our own share of a frame: culling, sorting and batching, without the driver.
void Preparing(benchmark::State& state, Ref<SceneObject> (*build)())
{
    const Ref<SceneObject> scene = build();
    StaticBatches statics;
    statics.Refresh();
    QuadBatch quads;
    for (auto _ : state) {
        View view(*Camera::All().front(), statics, quads);
        benchmark::DoNotOptimize(view.opaque.size());
    }
    scene->DestroyNow();
}
BENCHMARK_CAPTURE(Preparing, Interface, BuildInterface)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Preparing, Battlefield, BuildBattlefield)->Unit(benchmark::kMicrosecond);

/// A whole picture of 1280 x 720 at a quality preset, with reading it back.
void Drawing(benchmark::State& state, Ref<SceneObject> (*build)())
{
    // Fresh pages for every picture that is read back would cost more than the drawing.
    constexpr int KEPT_BYTES = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, KEPT_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);

    const Ref<SceneObject> scene = build();
    Graphics::SetPreset(static_cast<int>(state.range()));
    Screen::Capture();
    for (auto _ : state)
        Screen::Capture();
    state.counters["draw_calls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
    scene->DestroyNow();
}
BENCHMARK_CAPTURE(Drawing, Interface, BuildInterface)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Drawing, Battlefield, BuildBattlefield)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The real time is the limit's; the CPU time shows that the limiter sleeps.
void AnIdleFrameAt30ASecond(benchmark::State& state)
{
    Window::Open({.headless = true});
    Screen::SetTargetFrameRate(30);
    FrameLoop::RunFrame();
    for (auto _ : state)
        FrameLoop::RunFrame();
    Window::Close();
}
BENCHMARK(AnIdleFrameAt30ASecond)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
