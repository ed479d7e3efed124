#include "engine/value/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// Plays the drill ground with this many soldiers and then these steps, and gives the last line of the output that
/// has the field `key`.
std::optional<Value> PlayDrill(int soldiers, std::string_view steps, std::string_view key)
{
    const fs::path stage = fs::read_symlink("/proc/self/exe").replace_filename("lumbrook-stage");
    const fs::path data = fs::temp_directory_path() / fmt::format("lumbrook-soldiers-{}", getpid());
    fs::create_directories(data);
    {
        std::ofstream script(data / "drill.play");
        script << "include '" LUMBROOK_SCRIPTS "/soldier/parts/ground.play'\n";
        for (int i = 0; i < soldiers; ++i)
            script << fmt::format("drill enlist {} -30\n", i * 2 - 40);
        script << steps;
    }

    const std::string command = fmt::format(R"("{0}" --headless --fixed-step --set context=ProjectContext )"
                                            R"(--data-dir "{1}" --script "{1}/drill.play" 2>&1 | grep '"{2}"')",
                                            stage.string(), data.string(), key);
    std::optional<Value> last;
    if (FILE* output = popen(command.c_str(), "r")) {
        for (char line[1024]; std::fgets(line, sizeof line, output);)
            last = Json::Parse(line);
        pclose(output);
    }
    fs::remove_all(data);
    return last;
}

/// Twenty seconds of walking and firing, and the median frame in milliseconds.
std::optional<double> MeasureDrill(int soldiers)
{
    constexpr std::string_view STEPS =
        "drill axes 1 0\ndrill look 0 -10\ndrill fire\nsleep 2\ntimings\nsleep 20\ntimings\n";
    const std::optional<Value> timings = PlayDrill(soldiers, STEPS, "frame_ms_p50");
    return timings ? std::optional(timings->At("frame_ms_p50").AsDouble()) : std::nullopt;
}

/// What ten soldiers who walk and fire add to a frame, with physics and animation. The goal is 0.15 ms.
void FrameOfTenSoldiers(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<double> empty = MeasureDrill(0);
        const std::optional<double> busy = MeasureDrill(10);
        if (!empty || !busy)
            return state.SkipWithError("the drill did not run");
        state.SetIterationTime((*busy - *empty) / 1000);
    }
}
BENCHMARK(FrameOfTenSoldiers)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

/// Ten seconds of walking, once they are under way, and what the main thread allocated in each frame of them.
std::optional<double> AllocationsPerFrame(int soldiers)
{
    constexpr double FRAMES_A_SECOND = 60;
    constexpr std::string_view STEPS =
        "drill axes 1 0\ndrill look 0 -10\nsleep 2\nallocations\nsleep 10\nallocations\n";
    const std::optional<Value> counted = PlayDrill(soldiers, STEPS, "allocations");
    if (!counted)
        return std::nullopt;
    return counted->At("allocations").AsDouble() / (counted->At("game_seconds").AsDouble() * FRAMES_A_SECOND);
}

/// Soldiers who only walk allocate nothing: the goal is 0 for ten of them.
void AllocationsOfTenWalkingSoldiers(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<double> empty = AllocationsPerFrame(0);
        const std::optional<double> busy = AllocationsPerFrame(10);
        if (!empty || !busy)
            return state.SkipWithError("the drill did not run");
        state.counters["allocations_per_frame"] = *busy - *empty;
        state.counters["allocations_per_frame_of_the_ground"] = *empty;
    }
}
BENCHMARK(AllocationsOfTenWalkingSoldiers)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
