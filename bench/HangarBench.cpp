#include "engine/device/Folders.h"
#include "engine/value/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Plays the real program on an empty data folder and hands each line that the script prints to `hear` as it comes.
/// Returns false if the script did not hold to its end.
bool PlayScript(const std::string& steps, const std::function<void(std::string_view)>& hear)
{
    const fs::path game = fs::read_symlink("/proc/self/exe").replace_filename("lumbrook-stage");
    const fs::path data = fs::temp_directory_path() / fmt::format("lumbrook-hangar-{}", getpid());
    const std::string command =
        fmt::format(R"("{0}" --headless --fixed-step --set context=ProjectContext --set scene=LoadingScene )"
                    R"(--data-dir "{1}" --script "{1}/bench.play" 2>/dev/null)",
                    game.string(), data.string());

    fs::create_directories(data);
    std::ofstream(data / "bench.play") << steps;
    int status = -1;
    if (FILE* output = popen(command.c_str(), "r")) {
        for (char line[4096]; std::fgets(line, sizeof line, output);)
            hear(std::string_view(line).substr(0, std::string_view(line).find('\n')));
        status = pclose(output);
    }
    fs::remove_all(data);
    return status == 0;
}

std::string Parts()
{
    return (engine::Folders::Project() / "tests/play/parts").string();
}

/// Plays the real program, and takes the time from the script's first `print` to its second, divided by `count`.
void TimeScript(benchmark::State& state, std::string_view steps, int count)
{
    for (auto _ : state) {
        std::vector<std::chrono::steady_clock::time_point> marks;
        PlayScript(fmt::format(fmt::runtime(steps), Parts()),
                   [&](std::string_view) { marks.push_back(std::chrono::steady_clock::now()); });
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

struct PageTimings {
    std::string page;
    engine::Value figures;
};

/// An empty data folder to a usable hangar with every page woken: goals 1.5 s of CPU and 150 MB. Then every page
/// opened and closed once, at most 50 ms of CPU each, and all of them twenty times more: the last round must end with
/// as many objects in the scene as the first of the twenty did, or something leaks.
void HangarWithEveryPage(benchmark::State& state)
{
    constexpr int ROUNDS = 20;
    const fs::path parts = engine::Folders::Project() / "bench/parts";
    const std::string everyPage = "include " + (parts / "every-page.play").string() + "\n";
    std::string steps = "include " + (parts / "to-a-full-hangar.play").string() + "\n";
    for (int round = 0; round < 2 + ROUNDS; ++round)
        steps += everyPage;

    for (auto _ : state) {
        std::vector<PageTimings> lines;
        std::string page;
        const bool held = PlayScript(steps, [&](std::string_view line) {
            if (line.starts_with(R"({"frames":)"))
                lines.push_back({page, engine::Json::Parse(line).value_or(engine::Value())});
            else
                page = line;
        });
        if (!held || lines.empty() || std::ranges::count(lines, lines.front().page, &PageTimings::page) != 2 + ROUNDS ||
            lines.size() % (2 + ROUNDS) != 0)
            return state.SkipWithError("the script did not reach its end");
        const size_t count = lines.size() / (2 + ROUNDS); // pages a round
        if (!lines.front().figures["objects"].ToDouble())
            return state.SkipWithError("the timings lines do not count the scene's objects");

        const auto figure = [&](size_t line, const char* name) { return lines[line].figures[name].DoubleOr(0); };
        // The first round wakes the pages; its first line counts from the program's start.
        double woken = 0;
        for (size_t line = 0; line < count; ++line)
            woken += figure(line, "cpu_ms");
        state.SetIterationTime(woken / 1000);
        state.counters["woken_cpu_ms"] = woken;
        state.counters["woken_peak_mb"] = figure(count - 1, "peak_rss_mb");
        double slowest = 0;
        for (size_t line = count; line < 2 * count; ++line) {
            state.counters[lines[line].page] = figure(line, "cpu_ms");
            slowest = std::max(slowest, figure(line, "cpu_ms"));
        }
        state.counters["slowest_page_ms"] = slowest;
        // Each line tells by how many the scene's objects, inactive ones included, have grown since the one before.
        double before = 0;
        double after = 0;
        for (size_t line = 0; line < lines.size(); ++line) {
            after += figure(line, "objects");
            if (line == 3 * count - 1)
                before = after;
        }
        state.counters["objects_before"] = before;
        state.counters["objects_after"] = after;
        if (after != before)
            state.SkipWithError("opening and closing the pages leaves objects behind");
    }
}
BENCHMARK(HangarWithEveryPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
