/*
 * Times a frame of a screen crowded with widgets, first without the driver and then with drawing
 * and capture. `CrowdedScreen` spawns the root, opens a headless window, fills the root with a
 * grid of cards and draws once before the timing begins. One benchmark then collects the quads
 * itself through a batch, while the other captures the screen in each round.
 */
#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// A hundred tappable cards that fill the screen, each of five sprites and two labels.
class CrowdedScreen {
public:
    // The root's initializer runs before this body, so the screen is spawned before the window
    // opens.
    CrowdedScreen()
    {
        Window::Open({.size = glm::ivec2(1280, 720), .headless = true, .limitFrameRate = false});
        for (int i = 0; i < 100; ++i) {
            // Ten rows of ten, centred on the root: card 0 stands at (-4.5, -4.5) * (192, 108) =
            // (-864, -486) and card 99 at (864, 486). A card is 8 smaller than its cell, which
            // leaves a gap between neighbours.
            const int row = i / 10;
            const int column = i % 10;
            const Ref<SceneObject> card =
                AddSprite(root, "plate", Vector2(column - 4.5f, row - 4.5f) * CELL, CELL - 8.f);
            card->Add<Touchable>();
            AddSprite(card, "plate_outline", {0, 0}, CELL - 8.f);
            AddLabel(card, fmt::format("Rifle {}", i), {20, 24});
            AddSprite(card, "target", {-60, 24}, {40, 40});
            AddSprite(card, "gold", {-60, -16}, {40, 40});
            // The numbers run from 0 to 123750, so no two cards share their texts.
            AddLabel(card, std::to_string(i * 1250), {20, -16});
            AddSprite(card, "solid", {0, -42}, {160, 6});
        }
        // A first frame and capture happen here, so that what is done only once does not fall into
        // the timed rounds.
        FrameLoop::RunFrame();
        Screen::Capture();
    }

    ~CrowdedScreen()
    {
        // The objects go while the window is still open. The member itself is released only after
        // this body, which is too late for that.
        root->DestroyNow();
        Window::Close();
    }

    const Ref<SceneObject> root = Resources::Spawn("Widgets/Screen");

private:
    static constexpr Vector2 CELL{192, 108};

    // The name serves both as the object's name and as the name of its picture.
    static Ref<SceneObject> AddSprite(const Ref<SceneObject>& parent, const char* name, Vector2 at, Vector2 size)
    {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetLocalPosition({at, 0});
        object->Add<Sprite>()->SetPicture(name);
        object->Get<Sprite>()->SetSize(size);
        return object;
    }

    static void AddLabel(const Ref<SceneObject>& parent, std::string text, Vector2 at)
    {
        const Ref<SceneObject> object = SceneObject::Create("Label", parent);
        object->SetLocalPosition({at, 0});
        object->Add<Label>()->SetText(std::move(text));
    }
};

/// Our own share of a frame: everything up to the quads that go to the driver.
void WidgetsFrameWithoutDriver(benchmark::State& state)
{
    const CrowdedScreen screen;
    QuadBatch batch;
    for (auto _ : state) {
        FrameLoop::RunFrame();
        // Quads are added between `Begin` and `Finish`. The same batch serves every round, and the
        // counters below read what it holds after the last one.
        batch.Begin(*screen.root->Get<InterfaceCamera>());
        screen.root->Get<Canvas>()->AddQuads(batch);
        batch.Finish();
    }
    state.counters["draw_calls"] = static_cast<double>(batch.Calls().size());
    state.counters["quads"] = static_cast<double>(batch.Quads().size());
}
BENCHMARK(WidgetsFrameWithoutDriver)->Unit(benchmark::kMillisecond);

/// With the driver's work, and with reading the picture back, which a shown frame does not do.
void WidgetsFrameDrawn(benchmark::State& state)
{
    const CrowdedScreen screen;
    for (auto _ : state) {
        FrameLoop::RunFrame();
        benchmark::DoNotOptimize(Screen::Capture());
    }
    state.counters["draw_calls"] = Graphics::Statistics().drawCalls;
}
// Real time, because waiting for the driver is not processor time of this thread.
BENCHMARK(WidgetsFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
