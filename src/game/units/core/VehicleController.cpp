#include "game/units/core/VehicleController.h"

#include "game/units/effects/BonusUse.h"

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;
