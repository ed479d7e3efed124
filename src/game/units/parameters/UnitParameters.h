#pragma once

#include "engine/base/OrderedMap.h"
#include "game/units/UnitParameter.h"

/// A value for each of a unit's parameters.
using UnitParameters = engine::OrderedMap<UnitParameter, float>;
