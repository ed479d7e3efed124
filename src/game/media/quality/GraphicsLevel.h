#pragma once

#include "engine/base/Enum.h"

/// Also the number of the engine's preset.
NAMED_ENUM(GraphicsLevel, lowQuality, mediumQuality, normalQuality, highQuality, ultraQuality);

NAMED_ENUM(MaterialQualityLevel, mobile_default, mobile_max, pc_max);
