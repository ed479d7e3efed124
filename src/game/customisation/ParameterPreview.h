#pragma once

#include "game/units/parameters/UnitParameters.h"

/// Draws the main menu's bars for the current unit as it is, and as a purchase would leave it.
void ShowParameterPreview(const UnitParameters& now, const UnitParameters& preview);
