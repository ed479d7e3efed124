#include "engine/device/SystemHints.h"

#include <malloc.h>

namespace engine {
namespace {

/// The main thread's heap and one for all the others.
constexpr int HEAP_ARENAS = 2;
/// The allocator's own starting bound, kept fixed.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;

} // namespace

SystemHints& SystemHints::Current()
{
    static SystemHints hints;
    return hints;
}

void SystemHints::ShareThreadHeaps()
{
    mallopt(M_ARENA_MAX, HEAP_ARENAS);
}

void SystemHints::KeepLargeBlocksApart()
{
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

void SystemHints::CollectGarbage()
{
    ++garbageCollections;
    malloc_trim(0);
}

} // namespace engine
