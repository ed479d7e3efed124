/*
 * Times the loading of a large player profile, from JSON text to the profile service. The text is
 * made once, with every unit owning full lists of items, and each round parses it afresh and loads
 * the result into the same service, so the parsing is part of the time.
 */
#include "engine/value/Json.h"
#include "support/HubServices.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int UNITS = 30;
constexpr int ITEMS_OF_EACH_KIND = 20;

std::string ProfileWithEverything()
{
    // One list serves as both the camouflages and the decals of each unit, so the record holds 30
    // * 2 * 20 = 1200 items.
    Value items = Value::NewList();
    for (int id = 1; id <= ITEMS_OF_EACH_KIND; ++id)
        items.Add(ValueDictionary{{"id", id}, {"lifetime", 72}, {"deathTime", 1'800'000'000}});

    Value record = Json::Parse(R"({"playerId": 1, "timestamp": 1, "data": {"Gold": 1, "Silver": 1, "NickName": "Ann",
        "Experience": 90000, "Fuel": 10, "MaxFuel": 12, "LastVisit": 1, "CurrentTank": 1, "DoubleExpTanks": [1],
        "Tanks": {}}})")
                       .value();
    const Value levels = ValueDictionary{{"Reloader", 5}, {"Armor", 5}, {"Cannon", 5}, {"Engine", 5}, {"Tracks", 5}};
    // The keys are the ids as text, "1" to "30", since a JSON object has only strings for keys.
    for (int id = 1; id <= UNITS; ++id)
        record.At("data").At("Tanks").Set(std::to_string(id), ValueDictionary{{"tankId", id},
                                                                              {"ownedCamouflages", items},
                                                                              {"ownedDecals", items},
                                                                              {"moduleLevels", levels}});
    return Json::Write(record);
}

/// From the answer's text. The goal is 2 ms.
void LoadProfileWithEveryUnit(benchmark::State& state)
{
    Logger::SetPrinting(false);
    // Only the first call in a process starts the services; later calls load into the instance
    // that is there.
    if (!ProfileInfo::Instance())
        StartHubServices();
    const std::string text = ProfileWithEverything();
    for (auto _ : state) {
        if (!ProfileInfo::Instance()->LoadProfile(Json::Parse(text).value()))
            state.SkipWithError("The profile was refused");
    }
}
BENCHMARK(LoadProfileWithEveryUnit)->Unit(benchmark::kMillisecond);

} // namespace
