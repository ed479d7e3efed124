#include "game/devtools/Devtools.h"

#include "engine/content/Fields.h"
#include "engine/device/Config.h"
#include "engine/scene/Scenes.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/devtools/DebugPing.h"
#include "game/devtools/FPSCalculator.h"
#include "game/devtools/ScreenShoot.h"
#include "game/devtools/ScreenShoot2.h"
#include "game/devtools/VisibleSpawnPoints.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/startup/GameData.h"

#include <array>

REGISTER_COMPONENT(Devtools);

namespace {

constexpr std::array TOOLS = {"ping",        "fps",          "freeze",      "odometer",
                              "screenshots", "screenshots2", "spawnpoints", "soldierswitch"};

} // namespace

bool Devtools::IsOn(std::string_view tool)
{
    return Config::GetBool(fmt::format("devtools.{}", tool));
}

bool Devtools::AnyOn()
{
    return std::ranges::any_of(TOOLS, [](std::string_view tool) { return IsOn(tool); });
}

void Devtools::Describe(Fields& field)
{
    field.Required("ping", ping);
    field.Required("fps", fps);
    field.Required("fpsWrapper", fpsWrapper);
    field.Required("screenshots", screenshots);
    field.Required("screenshots2", screenshots2);
    field.Required("spawnPoints", spawnPoints);
    field.Required("odometerPrefab", odometerPrefab);
    field.Required("stressTestPrefab", stressTestPrefab);
}

// The ping label and the frame-rate group hid themselves as they woke; they are shown only now.
void Devtools::OnStart()
{
    if (IsOn("ping"))
        ShowPingWithTheOptions();
    if (IsOn("fps")) {
        fpsWrapper->SetActive(true);
        fps->InitFpsCalculations();
    }
    screenshots->Object().SetActive(IsOn("screenshots"));
    screenshots2->Object().SetActive(IsOn("screenshots2"));
    spawnPoints->Object().SetActive(IsOn("spawnpoints"));
    Scenes::loaded += BIND(OnSceneLoaded);
    OnSceneLoaded(Scenes::ActiveName());
}

void Devtools::OnDestroy()
{
    Scenes::loaded -= BIND(OnSceneLoaded);
    GameData::OnOptionsLoad -= BIND(OnOptionsLoaded);
}

/// The label copies its interval and its limit from the options as it starts, and the project starts before the
/// options come.
void Devtools::ShowPingWithTheOptions()
{
    if (GameData::ServerDataReceived())
        return ping->Object().SetActive(true);
    GameData::OnOptionsLoad += BIND(OnOptionsLoaded);
}

void Devtools::OnOptionsLoaded(const Value& /*options*/)
{
    GameData::OnOptionsLoad -= BIND(OnOptionsLoaded);
    ping->Object().SetActive(true);
}

void Devtools::OnSceneLoaded(const std::string& /*name*/)
{
    if (IsOn("odometer") && BattleGUI::Instance()) {
        if (const Ref<SceneObject> screen = BattleGUI::Instance()->Object().Find("InterfaceCamera"))
            odometerPrefab->Copy({.parent = screen});
    }
    if (IsOn("soldierswitch") && GameData::IsHangarScene())
        AddStressTestWhenSoldiersStand();
}

/// Added earlier, the test would find no holder of soldiers, and switch itself off.
Routine Devtools::AddStressTestWhenSoldiersStand()
{
    // A copy: the name that the scenes give changes with the scene, and the wait must see the one it began in.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string scene = Scenes::ActiveName();
    while (!HangarVehiclesHolder::Instance() || HangarVehiclesHolder::Instance()->HangarVehicles().empty()) {
        co_await NextFrame();
        if (Scenes::ActiveName() != scene)
            co_return;
    }
    stressTestPrefab->Copy();
}
