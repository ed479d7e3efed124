/*
 * Times the reading of the shipped options from JSON text, which is written once before the timed
 * loop, and reports an error if the reader refuses them.
 */
#include "backend/game_server/OptionsDocument.h"
#include "engine/value/Json.h"
#include "support/OptionsReading.h"

#include <benchmark/benchmark.h>

namespace {

/// The goal is 20 ms of processor time, workers included.
void ReadShippedOptions(benchmark::State& state)
{
    Logger::SetPrinting(false);
    // Static, so that it outlives this call: the library may call the function several times to
    // settle its count of rounds.
    static OptionsReading reading;
    const std::string text = Json::Write(backend::OptionsDocument::Load({}));
    for (auto _ : state) {
        if (!reading.Read(text))
            state.SkipWithError("The shipped options were refused");
    }
}
BENCHMARK(ReadShippedOptions)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
