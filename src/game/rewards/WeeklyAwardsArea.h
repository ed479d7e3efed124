#pragma once

#include "engine/base/Enum.h"

/// A table of the weekly tournament. Its key in every document is its name in lower case.
NAMED_ENUM(WeeklyAwardsArea, World, Country, Region, Clans);
