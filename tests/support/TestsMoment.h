#pragma once

#include "engine/base/CalendarTime.h"

/// Where the clocks of the tests start: the moment in tests/moment, which the played scripts, the monkey, the
/// benchmarks and the kill tests read as well. A test then meets the same days of the calendar on whatever day it runs.
/// The tests' program starts its own UTC date there before the first test (`Frames.cpp`), so the game's code that a
/// test runs in its own process meets that day too; a test that moves the clock puts it back with `UtcClockAt`.
engine::CalendarTime TestsMoment();
