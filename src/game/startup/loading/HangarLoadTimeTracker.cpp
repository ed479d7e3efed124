/*
 * Measures the time from the loading scene to a hangar with its first unit, and logs each stage.
 * The tracker creates itself before the first scene and lives on across scene changes. Loading the
 * first scene starts the clock; loading the hangar starts a routine that waits for the vehicles'
 * holder, then for a unit in it, then stops the clock and rates the result. On waking it can also
 * lower loading and graphics settings.
 */
#include "game/startup/loading/HangarLoadTimeTracker.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/SystemHints.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/logging/DT.h"
#include "game/hangar/models/HangarVehiclesHolder.h"

REGISTER_COMPONENT(HangarLoadTimeTracker);

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 4096;
constexpr double MODERATE_SECONDS = 10;
constexpr double TOO_LONG_SECONDS = 15;

// Initialising this constant is what registers the hook, during static initialisation. The comma
// expression only gives the constant a value.
const bool STARTS_BY_ITSELF = (Scenes::beforeFirstScene += &HangarLoadTimeTracker::EnsureTrackerExists, true);

bool HasUnits()
{
    // The holder is tested again here, so a missing one reads as "no units yet".
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    return holder && !holder->HangarVehicles().empty();
}

bool HasLittleMemory()
{
    return Device::MemoryMegabytes() <= LOW_MEMORY_MEGABYTES;
}

void ApplyPerformanceOptimizations()
{
    DT::Log("[HangarLoadTimeTracker] Applying performance optimizations...");
    SystemHints& hints = SystemHints::Current();
    hints.loadingPriority = LoadingPriority::BelowNormal;
    hints.uploadBufferMegabytes = 2;
    hints.uploadMillisecondsPerFrame = 1;
    // The loading hints apply to each device, the graphics cuts only up to and including 4096 MB.
    if (HasLittleMemory()) {
        GraphicsSettings& graphics = Graphics::Current();
        graphics.shadowDistance = 10;
        graphics.shadowResolution = ShadowResolution::Low;
        graphics.antiAliasing = 0;
    }
    DT::Log("[HangarLoadTimeTracker] Performance optimizations applied");
}

void LogAnalysis(double seconds)
{
    DT::Log("[HangarLoadTimeTracker] Performance Analysis:");
    DT::Log("  Total Load Time: {0:0.000}s", seconds);
    // The limits are strict and tested from the top: 15 s exactly is still moderate, and 10 s
    // exactly is acceptable.
    if (seconds > TOO_LONG_SECONDS) {
        DT::LogWarning("[HangarLoadTimeTracker] \u26A0\uFE0F Load time is too high (>15s). Recommendations:");
        DT::LogWarning("  - Reduce number of vehicles loaded initially");
        DT::LogWarning("  - Enable background loading for non-critical components");
        DT::LogWarning("  - Consider using asset bundles for better performance");
    } else if (seconds > MODERATE_SECONDS) {
        DT::LogWarning("[HangarLoadTimeTracker] \u26A0\uFE0F Load time is moderate (>10s). Consider optimizations.");
    } else {
        DT::Log("[HangarLoadTimeTracker] \u2705 Load time is acceptable (<10s)");
    }

    DT::Log("  System Memory: {0}MB", Device::MemoryMegabytes());
    if (HasLittleMemory()) {
        DT::LogWarning("[HangarLoadTimeTracker] \u26A0\uFE0F Low memory device detected. Consider:");
        DT::LogWarning("  - Reducing texture quality");
        DT::LogWarning("  - Limiting number of loaded vehicles");
        DT::LogWarning("  - Using more aggressive memory cleanup");
    }
}

} // namespace

void HangarLoadTimeTracker::EnsureTrackerExists()
{
    // A tracker already placed in the scene keeps its own field values; a second one would log
    // each stage twice.
    if (Scenes::FindFirst<HangarLoadTimeTracker>())
        return DT::Log("[BOOT] HangarLoadTimeTracker already exists in scene");

    SceneObject::Create("HangarLoadTimeTracker_Auto")->Add<HangarLoadTimeTracker>();
    DT::Log("[BOOT] HangarLoadTimeTracker auto-created");
}

void HangarLoadTimeTracker::Describe(Fields& field)
{
    field("_enablePerformanceOptimizations", enablePerformanceOptimizations);
    field("_loadTimeout", loadTimeout);
}

void HangarLoadTimeTracker::OnWake()
{
    DT::Log("[BOOT] HangarLoadTimeTracker.OnWake at {0:0.000}s", Time::Real());
    // The start time lives in this object, so it must survive the change from the loading scene to
    // the hangar.
    Object().KeepAcrossScenes();
    Scenes::loaded += BIND(OnSceneLoaded);
    if (enablePerformanceOptimizations)
        ApplyPerformanceOptimizations();
}

void HangarLoadTimeTracker::OnSceneLoaded(const std::string& scene)
{
    DT::Log("[BOOT] HangarLoadTimeTracker.OnSceneLoaded: {0} at {1:0.000}s", scene, Time::Real());
    if (scene == LoadingSceneName) {
        startedAt = Time::Real();
        // Without this a second pass would measure against the old stop: a start at 100 and a stop
        // at 16 would give -84.
        stoppedAt.reset();
        DT::Log("[LoadTimer] START");
    } else if (scene == HangarSceneName) {
        DT::Log("\n==============================\nВРЕМЯ ЗАПУСКА АНГАРА: {0:0.000} сек с момента запуска приложения"
                "\n==============================\n",
                Time::Real());
        DT::Log("[LoadTimer] SCENE_LOADED: {0:0.000}", Elapsed());
        // The routine is not awaited: the handler returns while the waiting goes on over the next
        // frames.
        WaitForHangarReady([] { return bool(HangarVehiclesHolder::Instance()); }, HasUnits);
    } else {
        DT::Log("[BOOT] HangarLoadTimeTracker: Сцена {0} не отслеживается (ожидается '{1}' или '{2}')", scene,
                LoadingSceneName, HangarSceneName);
    }
}

// The conditions come by value because the routine outlives the call that passed them. Each wait
// has its own full timeout, so with 30 s the two can last about 60 s together. A timeout ends the
// routine with the clock still running and without an analysis.
Routine HangarLoadTimeTracker::WaitForHangarReady(std::function<bool()> holderExists,
                                                  std::function<bool()> firstUnitIsReady)
{
    DT::Log("[BOOT] HangarLoadTimeTracker.WaitForHangarReady started at {0:0.000}s", Time::Real());
    if (!co_await HoldsInTime(holderExists)) {
        DT::LogError("[BOOT] HOLDERS_READY: HangarVehiclesHolder.Instance не появился за {0} секунд!", loadTimeout);
        co_return;
    }
    LogStage("HOLDERS_READY");

    if (!co_await HoldsInTime(firstUnitIsReady)) {
        DT::LogError("[BOOT] FIRST_VEHICLE_READY: HangarVehicles не загрузились за {0} секунд!", loadTimeout);
        co_return;
    }
    LogStage("FIRST_VEHICLE_READY");
    // Stopping before the last log line makes READY and the analysis report the same time. A start
    // at 4.0 and a stop at 16.5 give 12.5 s, which is rated moderate.
    stoppedAt = Time::Real();
    LogStage("READY");
    LogAnalysis(Elapsed());
}

Task<bool> HangarLoadTimeTracker::HoldsInTime(std::function<bool()> condition)
{
    // The condition is tested before the time, so one that already holds succeeds at once, even
    // with a timeout of 0.
    for (float waited = 0; !condition() && waited < loadTimeout; waited += Time::UncappedDelta())
        co_await NextFrame();
    // Asked once more, so a condition that came true in the last frame still counts.
    co_return condition();
}

void HangarLoadTimeTracker::LogStage(std::string_view stage) const
{
    DT::Log("[BOOT] {0}: {1:0.000} ({2:0.000}s)", stage, Elapsed(), Time::Real());
}

double HangarLoadTimeTracker::Elapsed() const
{
    // 0 until the loading scene has been seen; after that the running time, or the final one once
    // the clock is stopped.
    return startedAt ? stoppedAt.value_or(Time::Real()) - *startedAt : 0;
}
