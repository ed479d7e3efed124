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

/// Plays twenty seconds on the drill ground, and gives the median frame in milliseconds.
std::optional<double> MeasureDrill(int soldiers)
{
    const fs::path stage = fs::read_symlink("/proc/self/exe").replace_filename("lumbrook-stage");
    const fs::path data = fs::temp_directory_path() / fmt::format("lumbrook-soldiers-{}", getpid());
    fs::create_directories(data);
    {
        std::ofstream script(data / "drill.play");
        script << "include '" LUMBROOK_SCRIPTS "/soldier/parts/ground.play'\n";
        for (int i = 0; i < soldiers; ++i)
            script << fmt::format("drill enlist {} -30\n", i * 2 - 40);
        script << "drill axes 1 0\ndrill look 0 -10\ndrill fire\nsleep 2\ntimings\nsleep 20\ntimings\n";
    }

    const std::string command = fmt::format(R"("{0}" --headless --fixed-step --set context=ProjectContext )"
                                            R"(--data-dir "{1}" --script "{1}/drill.play" 2>&1 | grep frame_ms_p50)",
                                            stage.string(), data.string());
    std::optional<double> median;
    if (FILE* output = popen(command.c_str(), "r")) {
        for (char line[1024]; std::fgets(line, sizeof line, output);)
            median = Json::Parse(line).value_or(Value()).At("frame_ms_p50").AsDouble();
        pclose(output);
    }
    fs::remove_all(data);
    return median;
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

} // namespace
