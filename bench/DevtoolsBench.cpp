#include "engine/content/Resources.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Gui.h"
#include "game/core/logging/DT.h"
#include "game/devtools/DebugPanel.h"

#include <benchmark/benchmark.h>

namespace {

/// The developer panel, open, holding 10,000 lines. Goal: a drawing pass of it costs at most 2 ms.
class FullPanel {
public:
    FullPanel()
    {
        Window::Open({.size = glm::ivec2(1280, 720), .headless = true, .limitFrameRate = false});
        DT::useDebugPanelForLogging = true;
        panel = Resources::Spawn("Common/DebugPanel")->Get<DebugPanel>();
        for (int line = 0; line < LINES; ++line)
            DT::Log("[Bench] line {0} of the developer panel, long enough to be a typical one", line);
        FrameLoop::RunFrame();
    }

    ~FullPanel()
    {
        panel->Object().DestroyNow();
        DT::useDebugPanelForLogging = false;
        Window::Close();
    }

    static constexpr int LINES = 10000;
    Ref<DebugPanel> panel;
};

/// The pass that lays the panel out, and the painting of its quads, without the driver.
void DebugPanelPassWithTenThousandLines(benchmark::State& state)
{
    const FullPanel full;
    QuadBatch batch;
    const Matrix4 projection = glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y, -1.f, 1.f);
    for (auto _ : state) {
        Gui::RunPass();
        batch.BeginFlat(projection);
        ScreenOverlay::Paint(batch);
        batch.Finish();
    }
    state.counters["controls"] = static_cast<double>(Gui::LastPass().size());
    state.counters["quads"] = static_cast<double>(batch.Quads().size());
}
BENCHMARK(DebugPanelPassWithTenThousandLines)->Unit(benchmark::kMillisecond);

} // namespace
