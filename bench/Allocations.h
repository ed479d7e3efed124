#pragma once

#include <cstdint>

/// Counts the calls of the global `operator new` on this thread, so that a benchmark can show what it allocates.
std::int64_t AllocationsSoFar();
