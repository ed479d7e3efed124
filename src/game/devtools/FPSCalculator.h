#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string_view>
#include <vector>

namespace engine {
class Label;
}

/// Labels with the current, average and lowest frame rate, coloured against two thresholds. Its wrapper hides as it
/// wakes; the counting begins with `InitFpsCalculations`.
class FPSCalculator : public Component {
public:
    static constexpr std::string_view CURRENT_FPS_HEADER = "FPS";
    static constexpr std::string_view AVERAGE_FPS_HEADER = "AVR";
    static constexpr std::string_view MIN_FPS_HEADER = "MIN";

    void Describe(Fields& field) override;

    /// Call it once: the first calculation runs at once, and then one every `refreshInterval`.
    void InitFpsCalculations();

    /// Switches the interface camera off at once, and flips it again every 10 s, to compare the frame rates.
    void TurnCameraOff();

    /// The colour of a value against the thresholds.
    Color ColorOf(double fps) const;

    /// The running average after the value just stored, as the label shows it.
    double StoreForAverage(double fps);

private:
    static constexpr float CAMERA_FLIP_SECONDS = 10;

    void OnWake() override;
    void OnUpdate() override;
    void Calculate();
    void StartAverage();
    void StartMinimum();
    void TurnCamera();
    void Show(const Ref<Label>& label, std::string_view header, double value) const;

    Ref<SceneObject> wrapper;
    float refreshInterval = 1;
    int averageCountnterval = 20;
    double normalFPSThreshold = 30;
    double lowFPSThreshold = 25;
    int roundDigits = 2;
    float minCountingCooldown = 10;
    Ref<Label> mainTextMesh;
    Ref<Label> averageTextMesh;
    Ref<Label> minTextMesh;

    int frameCount = 0;
    double lastCalcTime = 0;
    bool shouldDrawAvr = false;
    bool shouldDrawMin = false;
    bool firstCounting = false;
    int currentIndex = 0;
    std::vector<double> forAverageFps;
    double minFrameRate = 0;
};
