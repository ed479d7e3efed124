/*
 * Plays a battle in a separate process through a shell pipeline, picks one timing out of its
 * output and reports that as manual time. Starting the process and playing the battle are
 * therefore not part of the figure.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

/// Plays a battle of nine bots, and gives the milliseconds of the log's line "WHAT took 1.5ms".
std::optional<double> MeasureBattle(const char* what)
{
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Standard error is merged into the pipe so that log lines reach sed from either stream. Only
    // matching lines get through, cut down to what follows "took ".
    const std::string command =
        fmt::format(R"("{0}/run" "{1}" "{0}/bots/parts/timing.play" 2>&1 | sed -n 's/.*{2} took //p')",
                    LUMBROOK_SCRIPTS, programs.string(), what);
    std::optional<double> milliseconds;
    if (FILE* output = popen(command.c_str(), "r")) {
        // Each line overwrites the one before, so the last match wins, and without a match the
        // result stays empty. strtod stops at the unit: "1.5ms" gives 1.5.
        for (char line[256]; std::fgets(line, sizeof line, output);)
            milliseconds = std::strtod(line, nullptr);
        pclose(output);
    }
    return milliseconds;
}

void Bots(benchmark::State& state, const char* what)
{
    for (auto _ : state) {
        const std::optional<double> milliseconds = MeasureBattle(what);
        if (!milliseconds)
            return state.SkipWithError("the battle did not run");
        // The library expects seconds here, so 1.5 ms is passed as 0.0015.
        state.SetIterationTime(*milliseconds / 1000);
    }
}

// The goals are 0.05 ms and 100 ms.
BENCHMARK_CAPTURE(Bots, FrameOfNineBrains, "Brains")->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bots, NavigationPoints, "UpdatePositions")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
