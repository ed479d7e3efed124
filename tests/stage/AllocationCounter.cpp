// Counts what the main thread allocates, so that a benchmark can hold a scene to allocating nothing per frame.

#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

// The library pairs these with the ones above (a stable sort's buffer is taken without throwing and given back with a
// plain delete), so they must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace {

/// `allocations` prints one JSON line: what this thread has allocated since the last such line, and in how much game
/// time. With --fixed-step a second is 60 frames.
const app::StepDefinition ALLOCATIONS("allocations", [](app::ScriptLine&) {
    return app::Do([] {
        static std::int64_t countBefore = 0;
        static double timeBefore = 0;
        const double now = engine::Time::PreciseNow();
        app::PrintLine(fmt::format(R"({{"allocations": {}, "game_seconds": {:.3f}}})", allocations - countBefore,
                                   now - timeBefore));
        // The line itself is left out of the next count.
        countBefore = allocations;
        timeBefore = now;
    });
});

} // namespace
