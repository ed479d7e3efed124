#include "engine/device/SystemHints.h"

#include <malloc.h>

namespace engine {

SystemHints& SystemHints::Current()
{
    static SystemHints hints;
    return hints;
}

void SystemHints::CollectGarbage()
{
    ++garbageCollections;
    malloc_trim(0);
}

} // namespace engine
