#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/input/Key.h"
#include "engine/widgets/Gui.h"
#include "game/Engine.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// A developer's test of switching the soldier on the hangar's stand through the unit shop: by hand with the arrows,
/// or for a while at random, with lag and errors thrown in. It watches for copies of a soldier under "Soldiers" and
/// for a soldier without his weapon, draws its state on the screen and logs everything with "[SoldierSwitcherTest]".
class SoldierSwitcherStressTest : public Component {
public:
    NAMED_ENUM(TestMode, Normal = 0, Sequential = 1, Random = 2, BackAndForth = 3, EdgeCases = 4);

    static constexpr int MODE_COUNT = 5;

    void Describe(Fields& field) override;

    /// The index that a stress-test switch goes to next from `current` of `count` soldiers; outside for none.
    static int NextIndexByMode(TestMode mode, int current, int count);

    /// Names that differ by "(Clone)" and blanks are one soldier; an entry for each name with two or more.
    static std::vector<std::vector<Ref<SceneObject>>> FindClones(const SceneObject& soldiers);

    /// Whether a part below the soldier is named like a weapon.
    static bool HasWeaponLikePart(const SceneObject& soldier);

    const std::vector<int>& AvailableIds() const { return availableIds; }
    bool IsPaused() const { return isPaused; }
    bool IsStressTestRunning() const { return isStressTest; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnGui();

    void HandleKeys();
    void HearLogLines();
    void TogglePause();
    void SwitchToPrevious();
    void SwitchToNext();
    Task<> SwitchToVehicle(int id);
    Task<> Switch(int id);
    void SimulateHeavyLag();
    Task<> CheckWeapon(int id);
    void CheckForClones();
    void ShowWarning(std::string text);
    void StartStressTest();
    void StopStressTest();
    Task<> RunStressTest();
    Routine CloneKillCooldown();
    void DrawLabels();
    void DrawArrows();
    void DrawControls();

    // Settings.
    Key previousKey = Key::LeftArrow;
    Key nextKey = Key::RightArrow;
    Key stressTestKey = Key::Space;
    Key toggleModeKey = Key::Tab;
    bool enableVisualArrows = true;
    float arrowSize = 100;
    Color arrowNormalColor = Color::WHITE;
    Color arrowPressedColor = Color::GREEN;
    Color arrowDisabledColor = Color::RED;
    bool simulateLag = true;
    float minLagDelay = 0.1f;
    float maxLagDelay = 2;
    bool simulateHeavyLag = false;
    int heavyLagSecondsMin = 1;
    int heavyLagSecondsMax = 5;
    bool simulateRandomErrors = true;
    float errorChance = 0.1f;
    bool enableRapidSwitching = true;
    float rapidSwitchInterval = 0.05f;
    bool runStressTest = false; ///< No one reads it.
    float stressTestDuration = 30;
    float minStressInterval = 0.01f;
    float maxStressInterval = 0.5f;
    bool showDebugInfo = true;
    int debugFontSize = 20;
    bool stopOnCloneKill = true;
    bool stopOnMissingWeapon = true;
    bool checkForClones = true;
    float cloneCheckDelay = 0.05f;

    // State.
    std::string warningText;
    float warningEndTime = 0;
    std::vector<int> availableIds;
    int currentIndex = 0;
    bool isSwitching = false;
    float lastSwitchTime = 0;
    int switchCount = 0;
    int errorCount = 0;
    bool isStressTest = false;
    float stressTestStartTime = 0;
    GuiStyle labelStyle;
    bool leftArrowHeld = false;
    bool rightArrowHeld = false;
    float smoothedFrameTime = 1.f / 60;
    float framesPerSecond = 60;
    bool isPaused = false;
    TestMode currentMode = TestMode::Normal;

    /// Lines come from the thread that logged them, and are acted on in the frame step.
    struct Heard {
        std::mutex lock;
        std::deque<std::string> lines;
    };
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::unique_ptr<LogListener> listener;
};
