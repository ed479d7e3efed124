#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class Value;
}

class DebugPing;
class FPSCalculator;
class ScreenShoot;
class ScreenShoot2;
class VisibleSpawnPoints;

/// The developer tools that a tester switches on with `--set devtools.NAME=true`: "ping", "fps", "freeze",
/// "odometer", "screenshots", "screenshots2", "spawnpoints" and "soldierswitch". With any of them on, the project
/// makes one object "Devtools" that outlives scenes; it shows the tools of its tree whose settings are on, and adds
/// the odometer to every battle's interface and the soldier-switching test to every hangar.
class Devtools : public Component {
public:
    static bool IsOn(std::string_view tool);
    static bool AnyOn();

    void Describe(Fields& field) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowPingWithTheOptions();
    void OnOptionsLoaded(const Value& options);
    void OnSceneLoaded(const std::string& name);
    Routine AddStressTestWhenSoldiersStand();

    Ref<DebugPing> ping;
    Ref<FPSCalculator> fps;
    Ref<SceneObject> fpsWrapper;
    Ref<ScreenShoot> screenshots;
    Ref<ScreenShoot2> screenshots2;
    Ref<VisibleSpawnPoints> spawnPoints;
    Ref<SceneObject> odometerPrefab;
    Ref<SceneObject> stressTestPrefab;
};
