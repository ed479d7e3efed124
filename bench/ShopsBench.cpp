#include "engine/device/Folders.h"
#include "engine/value/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace engine;

namespace {

/// Plays a script in the real program, and gives the lines that it printed. None if it failed.
std::vector<std::string> Play(const std::string& steps)
{
    const std::filesystem::path folder = Folders::Data() / "shops";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "steps.play") << steps;

    const std::string command = fmt::format(
        R"("{0}/lumbrook-stage" --set context=ProjectContext --set scene=LoadingScene --headless --fixed-step )"
        R"(--data-dir "{1}" --script "{1}/steps.play" >"{1}/out" 2>/dev/null)",
        Folders::Program().string(), folder.string());
    std::vector<std::string> lines;
    if (std::system(command.c_str()) == 0) {
        std::ifstream output(folder / "out");
        for (std::string line; std::getline(output, line);)
            lines.push_back(line);
    }
    return lines;
}

/// The last line that a script printed, which its last `timings` step writes. None if it failed or wrote no JSON.
std::optional<Value> LastTimings(const std::vector<std::string>& lines)
{
    return lines.empty() ? std::nullopt : Json::Parse(lines.back());
}

std::string Include(const char* part)
{
    return fmt::format("include \"{}/tests/play/parts/{}.play\"\n", Folders::Project().string(), part);
}

/// All that the hangar does until its shops are full, so more than the filling alone. The goal is 50 ms.
void FillingTheShops(benchmark::State& state)
{
    for (auto _ : state) {
        const auto timings =
            LastTimings(Play(Include("pick-server") + "wait scene Hangar_Lumbrook_Standart within 60\ntimings\n"
                                                      "wait log \"ShopManager loaded successfully\"\ntimings\n"));
        if (!timings)
            return state.SkipWithError("the script failed");
        state.SetIterationTime((*timings)["cpu_ms"].DoubleOr(0) / 1000);
    }
}
BENCHMARK(FillingTheShops)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// The scene's tree must be as large after 200 switches as before.
void SwitchingSoldiers(benchmark::State& state)
{
    std::string steps = Include("hangar") + "sleep 1\ntap btnShopWindow\nsleep 1\ntimings\n";
    for (int i = 0; i < 200; ++i)
        steps += fmt::format("wait tappable btnVehicle_{0}\ntap btnVehicle_{0}\nsleep 0.{1}\n", 4 - i % 4, i % 3);
    steps += "sleep 1\ntimings\n";

    for (auto _ : state) {
        const auto timings = LastTimings(Play(steps));
        if (!timings)
            return state.SkipWithError("the script failed");
        state.counters["objects_gained"] = (*timings)["objects"].DoubleOr(0);
    }
}
BENCHMARK(SwitchingSoldiers)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
