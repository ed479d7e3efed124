#include "engine/device/Folders.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Plays the real program, and takes the time from the script's first `print` to its second, divided by `count`.
void TimeScript(benchmark::State& state, std::string_view steps, int count)
{
    const fs::path game = fs::read_symlink("/proc/self/exe").replace_filename("lumbrook-stage");
    const fs::path data = fs::temp_directory_path() / fmt::format("lumbrook-hangar-{}", getpid());
    const fs::path parts = engine::Folders::Project() / "tests/play/parts";
    const std::string command =
        fmt::format(R"("{0}" --headless --fixed-step --set context=ProjectContext --set scene=LoadingScene )"
                    R"(--data-dir "{1}" --script "{1}/bench.play" 2>/dev/null)",
                    game.string(), data.string());

    for (auto _ : state) {
        fs::create_directories(data);
        std::ofstream(data / "bench.play") << fmt::format(fmt::runtime(steps), parts.string());

        std::vector<std::chrono::steady_clock::time_point> marks;
        if (FILE* output = popen(command.c_str(), "r")) {
            for (char line[256]; std::fgets(line, sizeof line, output);)
                marks.push_back(std::chrono::steady_clock::now());
            pclose(output);
        }
        fs::remove_all(data);
        if (marks.size() != 2)
            return state.SkipWithError("the script did not reach its end");
        state.SetIterationTime(std::chrono::duration<double>(marks[1] - marks[0]).count() / count);
    }
}

/// From the profile's arrival to the end of the critical loading; the fixed waits fly by. The goal is 500 ms.
void HangarReady(benchmark::State& state)
{
    TimeScript(state, R"(include {}/pick-server.play
                         wait log "Profile data load success" within 60
                         print asked
                         wait log "LoadCriticalComponentsParallel finished" within 60
                         print ready)",
               1);
}
BENCHMARK(HangarReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// One frame's logic, over a minute. The goal is 0.1 ms.
void IdleMainMenuFrame(benchmark::State& state)
{
    TimeScript(state, "include {}/hangar.play\nsleep 5\nprint idle\nsleep 60\nprint done\n", 60 * 60);
}
BENCHMARK(IdleMainMenuFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

/// Opening the crews page and going back, fifty times: its document is built anew at each opening. The goal is 30 ms.
void CrewsPageOpening(benchmark::State& state)
{
    constexpr int OPENINGS = 50;
    std::string steps = "include {}/hangar.play\nwait tappable btnCrew/Root\nprint open\n";
    for (int i = 0; i < OPENINGS; ++i)
        steps += "tap btnCrew/Root\nwait tappable \"Alpha\"\ntap btnBack\nwait tappable btnCrew/Root\n";
    TimeScript(state, steps + "print done\n", OPENINGS);
}
BENCHMARK(CrewsPageOpening)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// A frame at 1280x720, drawn and read back. The goal is 33 ms with the software driver.
void DrawnMainMenuFrame(benchmark::State& state)
{
    constexpr int FRAMES = 100;
    std::string steps = "include {}/hangar.play\nsleep 5\ndraw\nprint warm\n";
    for (int frame = 0; frame < FRAMES; ++frame)
        steps += "sleep 0\ndraw\n";
    TimeScript(state, steps + "print done\n", FRAMES);
}
BENCHMARK(DrawnMainMenuFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// From the tap on the battle button to the soldier in his room. The goal is 1 s.
void BattleReady(benchmark::State& state)
{
    TimeScript(state, "include {0}/hangar.play\nsleep 5\nprint asked\ninclude {0}/enter-battle.play\nprint ready\n", 1);
}
BENCHMARK(BattleReady)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
