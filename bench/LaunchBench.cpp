#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

/// From starting the program on an empty data folder to its first drawn frame. The goal is 400 ms.
void LaunchToFirstFrame(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path game = fs::read_symlink("/proc/self/exe").replace_filename("lumbrook");
    const fs::path data = fs::temp_directory_path() / fmt::format("lumbrook-launch-{}", getpid());

    // Without a display only a screenshot draws, so the figure includes writing one.
    const std::string command = fmt::format(
        R"(printf 'screenshot "{1}/first.png"\nprint drawn\n' | "{0}" --headless --data-dir "{1}" --script - 2>/dev/null)",
        game.string(), data.string());

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* output = popen(command.c_str(), "r");
        const bool drawn = output && std::fgetc(output) != EOF;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (output)
            pclose(output);
        fs::remove_all(data);
        if (!drawn)
            return state.SkipWithError("the game drew no frame");
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
