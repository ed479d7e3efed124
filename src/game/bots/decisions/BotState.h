/*
 * Labels a bot's present mode, with `None` before the first.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(BotState, None, Agression, Restoration, PositionHold, KeepDistanceState, FreeState, ChasingState,
           BerserkerState, EscapeOutSight, ReloadingState);
