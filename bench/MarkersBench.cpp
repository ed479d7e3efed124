/*
 * Times frames with just the marker layer on a plain screen, over a bare battle of ten units of
 * which nine get a marker. After the timed loop the screen's canvas is batched once to count draw
 * calls.
 */
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/core/events/Dispatcher.h"
#include "support/BareBattle.h"
#include "support/HubServices.h"

#include <benchmark/benchmark.h>

namespace {

/// The logic of a frame with nine markers in view, and the draw calls that they take.
void NineMarkers(benchmark::State& state)
{
    Logger::SetPrinting(false);
    Window::Open({.size = glm::ivec2(1280, 720), .headless = true, .limitFrameRate = false});
    if (!ProfileInfo::Instance())
        StartHubServices();

    const Ref<SceneObject> world = SceneObject::Create("World");
    world->SetTag("MainCamera");
    world->Add<Camera>();
    const Ref<BareBattle> battle = world->Add<BareBattle>();
    battle->Join(1, 0)->Object().SetParent(world);

    const Ref<SceneObject> screen = Resources::Spawn("Widgets/Screen");
    // The copy is made a child of the screen, so it belongs to the canvas that is batched below
    // and needs no cleanup of its own.
    Resources::LoadTemplate("Battle/Markers")->Copy({.parent = screen});
    // Id 1 is taken by the unit joined above, so the nine marked units start at 2.
    for (int id = 2; id <= 10; ++id) {
        const Ref<PlainUnit> unit = battle->Join(id, 1);
        unit->data->playerName = fmt::format("Soldier {}", id);
        unit->Object().SetParent(world);
        unit->Object().SetPosition(Vector3(id * 3 - 18, 0, 30 + id));
        TankIndicators::AddIndicator(unit);
        Dispatcher::Send(EventId::ShowEnemy, EventInfo_I(id));
    }
    for (auto _ : state)
        FrameLoop::RunFrame();

    QuadBatch batch;
    // Filling this batch lies outside the timed loop, so it adds nothing to the reported time. The
    // calls are read only after Finish.
    batch.Begin(*screen->Get<InterfaceCamera>());
    screen->Get<Canvas>()->AddQuads(batch);
    batch.Finish();
    state.counters["draw_calls"] = static_cast<double>(batch.Calls().size());

    screen->DestroyNow();
    world->DestroyNow();
    Window::Close();
}
BENCHMARK(NineMarkers)->Unit(benchmark::kMillisecond);

} // namespace
