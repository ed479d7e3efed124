#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"

#include <benchmark/benchmark.h>

namespace {

/// A section of `count` records, as large as the vehicles document.
std::string Catalogue(int count)
{
    std::string records;
    for (int i = 0; i < count; ++i)
        records += fmt::format(R"({}{{"id": {}, "name": "unit {}", "price": {{"currency": "Gold", "value": 9}}}})",
                               i == 0 ? "" : ",", i, i);
    return fmt::format(R"({{"options": {{"GameData": {{"rateGame": {{"price": 25}}}}, "items": [{}]}}}})", records);
}

/// A lookup walks the path and copies nothing, so its time must not grow with the size of the document.
void ReadPathInGroup(benchmark::State& state)
{
    JsonPrefs prefs = JsonPrefs::FromJson(Catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        prefs.BeginGroup("options");
        benchmark::DoNotOptimize(prefs.ValueInt("items/3/price/value"));
        benchmark::DoNotOptimize(prefs.ValueInt("GameData/rateGame/price"));
        prefs.EndGroup();
    }
}
BENCHMARK(ReadPathInGroup)->Arg(10)->Arg(10000);

} // namespace
