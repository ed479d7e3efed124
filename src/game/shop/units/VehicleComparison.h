#pragma once

#include "engine/base/Ref.h"

class UnitParameterCalculator;

/// The unit shop's bars: the base values of the current unit against those of the unit in view.
namespace VehicleComparison {

/// The scale of a bar is set by the two units and those that follow each in the catalogue: this many, with itself.
constexpr int VEHICLES_COUNT_FOR_COMPARSION = 4;

/// False, with an error in the log and the bars as they were, if something that it needs is missing.
bool FillBars(const engine::Ref<UnitParameterCalculator>& calculator);

} // namespace VehicleComparison
