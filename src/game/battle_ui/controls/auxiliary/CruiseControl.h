#pragma once

#include "game/Engine.h"

/// Marks the button of a vehicle's cruise control.
class CruiseControl : public Component {};
