/*
 * Carries the game from argv to its exit code. Run applies the settings, prepares the script and
 * opens the data folder; Play then keeps the backend and the window alive around the frame loop.
 * Each stage relies on the ones before it, and the teardown runs in reverse through scope exits,
 * also when an exception passes. Such an exception ends in RunProgram, which prints it and returns
 * CANNOT_RUN.
 */
#include "app/Program.h"

#include "app/BuiltInBackend.h"
#include "app/CommandLine.h"
#include "app/StopSignals.h"
#include "app/script/ScriptRunner.h"
#include "engine/base/Random.h"
#include "engine/base/ScopeExit.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemHints.h"
#include "engine/inject/Contexts.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "vendors/Behaviour.h"

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

constexpr std::string_view FIRST_SCENE = "LoadingScene";
constexpr int SCRIPT_FAILED = 1;
constexpr int CANNOT_RUN = 2;

void ApplySettings(const CommandLine& line)
{
    // Options that weren't given are skipped, so they don't overwrite a value the settings already
    // hold.
    const auto setIfGiven = [](std::string_view key, const std::string& value) {
        if (!value.empty())
            Config::Set(key, value);
    };
    setIfGiven("device", line.device);
    setIfGiven("language", line.language);
    if (line.headless)
        Config::Set("headless", "true");
    // Applied after the dedicated options, so "--device phone --set device=desktop" ends as
    // desktop. The checks below then see the final values.
    for (const auto& [key, value] : line.settings)
        Config::Set(key, value);
    Device::CheckSettings();
    vendors::Behaviour::CheckAll();

    Time::SetFixedStep(line.fixedStep);
    Time::StartUtcAsConfigured();
    // The seed is optional rather than zero by default, so "--seed 0" counts as a seed.
    if (line.seed)
        Random::SetSeed(*line.seed);
}

void OpenWindow(const CommandLine& line)
{
    // A script is its window's only player, unless a test plays the machine's devices and watches through it.
    WindowOptions options = {.headless = line.headless,
                             .limitFrameRate = !line.fixedStep,
                             .pauseWhenMinimised = Device::IsHandheld(),
                             .readsDevices = line.script.empty() || Config::GetBool("script.devices")};
    // The width alone decides, because the command line sets both sides or neither. Otherwise the
    // default size in WindowOptions stands.
    if (line.windowWidth > 0)
        options.size = {line.windowWidth, line.windowHeight};
    Window::Open(options);
}

void StartGame(const ProgramSetup& setup)
{
    const std::string scene = Config::GetText("scene", FIRST_SCENE);
    if (!Scenes::Exists(scene))
        throw ConfigError(fmt::format("there is no scene '{}'", scene));

    const std::string context = Config::GetText("context", setup.context);
    const Ref<SceneObject> installers = context.empty() ? nullptr : Resources::LoadTemplate(context);
    // An empty name means a project without a context, which is allowed; a name that yields no
    // template is an error.
    if (!context.empty() && !installers)
        throw ConfigError(fmt::format("there is no template '{}' for the project's context", context));
    Contexts::StartProject(installers);

    // Loaded ahead of the first frame, so that a fault in its file stops the program.
    const Task<> loading = Scenes::Load(scene);
    Scenes::LoadRequested();
    loading.Result();
}

void RunFrames(ScriptRunner* script)
{
    // Both requests are looked at between frames only, so a frame that has begun is always
    // completed before an orderly quit.
    while (!Application::IsQuitRequested() && !StopSignals::Received()) {
        // Taken before the frame to find the change from running to paused; without it, the
        // preferences would be saved on every paused frame.
        const bool wasPaused = Application::IsPaused();
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::RunFrame();

        // A suspended app may never wake again. Saving after the frame keeps what the pause handlers wrote.
        if (Application::IsPaused() && !wasPaused)
            Preferences::Save();

        if (script) {
            // Measured before the script advances, so its own work is not counted, though a save
            // made in this frame is.
            script->FrameTimings().AddFrame(std::chrono::steady_clock::now() - start);
            if (!script->Advance())
                return;
        }
    }
}

void Play(const CommandLine& line, const ProgramSetup& setup, ScriptRunner* script)
{
    const BuiltInBackend backend(line);
    OpenWindow(line);
    // Declared after the window opens, so a failed opening closes nothing, and after the backend,
    // so the server and relay are still there while the game shuts down. Saving follows the
    // shutdown to keep preferences written during it.
    const ScopeExit shutDown([] {
        FrameLoop::Shutdown();
        Preferences::Save();
        Window::Close();
    });
    StartGame(setup);
    RunFrames(script);
}

int Run(const CommandLine& line, const ProgramSetup& setup)
{
    SystemHints::ShareThreadHeaps();
    SystemHints::KeepLargeBlocksApart();
    StopSignals::Catch();
    ApplySettings(line);
    if (!setup.extraContent.empty())
        Folders::AddContentRoot(setup.extraContent);
    for (const std::string& root : Config::GetList("content"))
        Folders::AddContentRoot(std::filesystem::absolute(root));

    // Lives here rather than in Play, so that it outlasts the window and the backend and can give
    // its verdict after the shutdown.
    std::optional<ScriptRunner> script;
    if (!line.script.empty())
        script.emplace(line.script, line.fixedStep);

    Folders::OpenData(line.dataFolder.empty() ? Folders::DefaultData() : line.dataFolder);
    Play(line, setup, script ? &*script : nullptr);
    // The condition is the whole of "!script || script->Conclude()": a run without a script gives
    // 0, and one whose script fails gives 1.
    return !script || script->Conclude() ? 0 : SCRIPT_FAILED;
}

} // namespace

int RunProgram(int argc, const char* const* argv, const ProgramSetup& setup)
{
    try {
        const std::optional<CommandLine> line = ReadCommandLine(argc, argv);
        // An empty result means --help or --version was answered, which is a success.
        return line ? Run(*line, setup) : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumbrook: %s\n", error.what());
        return CANNOT_RUN;
    }
}

} // namespace app
