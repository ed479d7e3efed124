#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

/// Logs how long the way from the loading scene to a usable hangar takes, and eases loading on weak devices.
class HangarLoadTimeTracker : public Component {
public:
    static constexpr const char* LoadingSceneName = "LoadingScene";
    static constexpr const char* HangarSceneName = "Hangar_Lumbrook_Standart";

    /// Runs by itself before the first scene.
    static void EnsureTrackerExists();

    void Describe(Fields& field) override;

    void OnSceneLoaded(const std::string& scene);

    /// Logs the two stages as each condition comes true, then the analysis; or an error at the time-out of either.
    Routine WaitForHangarReady(std::function<bool()> holderExists, std::function<bool()> firstUnitIsReady);

private:
    void OnWake() override;
    Task<bool> HoldsInTime(std::function<bool()> condition);
    void LogStage(std::string_view stage) const;
    double Elapsed() const;

    bool enablePerformanceOptimizations = true;
    float loadTimeout = 30;

    std::optional<double> startedAt;
    std::optional<double> stoppedAt;
};
