// Tells a script what the main thread allocates, so that a benchmark can hold a scene to allocating nothing per frame.

#include "Allocations.h"
#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

/// `allocations` prints one JSON line: what this thread has allocated since the last such line, and in how much game
/// time. With --fixed-step a second is 60 frames.
const app::StepDefinition ALLOCATIONS("allocations", [](app::ScriptLine&) {
    return app::Do([] {
        static std::int64_t countBefore = 0;
        static double timeBefore = 0;
        const double now = engine::Time::PreciseNow();
        app::PrintLine(fmt::format(R"({{"allocations": {}, "game_seconds": {:.3f}}})", AllocationsSoFar() - countBefore,
                                   now - timeBefore));
        // The line itself is left out of the next count.
        countBefore = AllocationsSoFar();
        timeBefore = now;
    });
});

} // namespace
