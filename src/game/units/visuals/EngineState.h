#pragma once

#include "engine/base/Enum.h"

/// What a unit's drive is doing, as `EngineStateChanged` tells it.
NAMED_ENUM(EngineState, None, Idle, ForwardAcceleration, BackwardAcceleration, Movement, ReverseMovement, ForwardBrake,
           BackwardBrake);
