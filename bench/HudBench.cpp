/*
 * Spawns the whole battle screen over a bare battle of ten units, nine of them with markers, and
 * times full frames of it. The draw calls come from a separate batch, filled once after the timed
 * loop. Units and map corners hang under one world object, which is taken down after the screen
 * and before the window closes.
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

/// A frame of the whole HUD with nine markers in view, and its draw calls. The goals are 0.05 ms and 20.
void HudWithNineMarkers(benchmark::State& state)
{
    Logger::SetPrinting(false);
    Window::Open({.size = glm::ivec2(1280, 720), .headless = true, .limitFrameRate = false});
    // Services are started only if no profile exists yet, so setting up again in the same process
    // does not start them twice.
    if (!ProfileInfo::Instance())
        StartHubServices();

    const Ref<SceneObject> world = SceneObject::Create("World");
    world->SetTag("MainCamera");
    world->Add<Camera>();
    const Ref<BareBattle> battle = world->Add<BareBattle>();
    battle->Join(1, 0)->Object().SetParent(world);

    const Ref<SceneObject> near = SceneObject::Create("MapCornerBL");
    const Ref<SceneObject> far = SceneObject::Create("MapCornerTR");
    near->SetParent(world);
    far->SetParent(near);
    // The position is relative to the near corner, which is left where it was created, so the two
    // corners lie 100 apart in x and z.
    far->SetLocalPosition({100, 0, 100});

    const Ref<SceneObject> hud = Resources::Spawn("Battle/Screen");
    const Ref<SceneObject> screen = hud->Find("InterfaceCamera");
    FrameLoop::RunFrame();
    Dispatcher::Send(EventId::MainTankAppeared);
    for (int id = 2; id <= 10; ++id) {
        const Ref<PlainUnit> unit = battle->Join(id, 1);
        unit->data->playerName = fmt::format("Soldier {}", id);
        unit->Object().SetParent(world);
        // Ids 2 to 10 spread the units over x from -12 to 12 and z from 32 to 40, so no two share
        // a place.
        unit->Object().SetPosition(Vector3(id * 3 - 18, 0, 30 + id));
        TankIndicators::AddIndicator(unit);
        Dispatcher::Send(EventId::ShowEnemy, EventInfo_I(id));
    }
    for (auto _ : state)
        FrameLoop::RunFrame();

    QuadBatch batch;
    batch.Begin(*screen->Get<InterfaceCamera>());
    screen->Get<Canvas>()->AddQuads(batch);
    batch.Finish();
    state.counters["draw_calls"] = static_cast<double>(batch.Calls().size());

    hud->DestroyNow();
    world->DestroyNow();
    Window::Close();
}
BENCHMARK(HudWithNineMarkers)->Unit(benchmark::kMillisecond);

} // namespace
