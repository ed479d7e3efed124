/*
 * Leaves the game in two ways. `QuitGame` asks the engine to quit and then ends the Android
 * activity through host calls, while `AndroidQuit` empties the scene, releases the ad classes and
 * quits after a delay. Both log a failed host call and carry on; `DisposeProcess` itself lets the
 * failure through to its caller.
 */
#include "engine/device/HostSystem.h"
#include "engine/scene/Application.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"

namespace {

constexpr float ANDROID_QUIT_DELAY = 1;
constexpr std::string_view PLAYER_CLASS = "lumbrook.engine.Player";
constexpr std::string_view CONNECTIVITY_MONITOR_CLASS = "lumbrook.engine.ads.ConnectivityMonitor";
// Released in this order, the player's class last. The first failure ends the loop in
// `AndroidQuit`, so the classes after it stay unreleased.
constexpr std::string_view CLASSES_TO_RELEASE[] = {"lumbrook.engine.ads.WebView", "lumbrook.engine.ads.WebViewApp",
                                                   "lumbrook.engine.ads.Services", CONNECTIVITY_MONITOR_CLASS,
                                                   PLAYER_CLASS};

/// The failure's message, if the call fails.
std::optional<std::string> FailureOf(std::string_view call)
{
    // Only a `CallError` becomes a message; any other exception passes on to the caller.
    try {
        HostSystem::Call(call);
        return std::nullopt;
    } catch (const HostSystem::CallError& failure) {
        return failure.what();
    }
}

/// Older systems lack the more thorough ways.
void FinishActivity()
{
    // Has to equal the last way in the list below: a failure of that one is logged as an error,
    // and of those before it as a warning.
    constexpr std::string_view LAST_RESORT = "finish";
    for (const std::string_view way : {"finishAndRemoveTask", "finishAffinity", "finish"}) {
        const auto failure = FailureOf(way);
        if (!failure) {
            Logger::Info(fmt::format("GameData.QuitGame: {} called", way));
            return;
        }
        if (way == LAST_RESORT)
            Logger::Error("All Android quit methods failed: " + *failure);
        else
            Logger::Warning(fmt::format("{} failed: {}", way, *failure));
    }
}

void ClosePanels()
{
    // Both calls share one `try`, so a failed "getWindow" skips "closeAllPanels". The failure is
    // caught here so that `QuitGame` still goes on to release the player's class.
    try {
        HostSystem::Call("getWindow");
        HostSystem::Call("closeAllPanels");
    } catch (const HostSystem::CallError& failure) {
        Logger::Warning(std::string("closeAllPanels failed: ") + failure.what());
    }
}

// Both forms are called even if the first succeeds, and a failure of either is only logged.
void StopConnectivityMonitor()
{
    // Whether the method belongs to the class or to an instance depends on the version of the ad services.
    for (const std::string_view call : {"{}.stopListening", "new {}.stopListening"}) {
        if (const auto failure = FailureOf(fmt::format(fmt::runtime(call), CONNECTIVITY_MONITOR_CLASS)))
            Log::Error(*failure, true);
    }
}

} // namespace

void GameData::QuitGame()
{
    Logger::Info("GameData.QuitGame()");
    Application::Quit();
    try {
        // If this call fails, the steps after it are skipped, as they share its `try`.
        HostSystem::Call("currentActivity");
        FinishActivity();
        ClosePanels();
        DisposeProcess(PLAYER_CLASS);
    } catch (const std::exception& failure) {
        Logger::Error(std::string("Android force quit error: ") + failure.what());
    }
}

Task<> GameData::AndroidQuit()
{
    Loading::GoToEmptyScene();
    StopConnectivityMonitor();
    // The wait and the quit stand outside this `try`, so a class that can't be released doesn't
    // keep the game open.
    try {
        HostSystem::Call("enableDebugging");
        for (const std::string_view className : CLASSES_TO_RELEASE)
            DisposeProcess(className);
    } catch (const std::exception& failure) {
        Logger::Error(failure.what());
    }
    co_await Seconds(ANDROID_QUIT_DELAY);
    Application::Quit();
}

void GameData::DisposeProcess(std::string_view className)
{
    HostSystem::Call(fmt::format("release {}", className));
}
