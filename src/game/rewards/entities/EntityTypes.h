#pragma once

#include "engine/base/Enum.h"

/// What a reward is; `cam` is a camouflage pattern.
NAMED_ENUM(EntityTypes, none, money, consumable, cam, decal, vip, consumableKit);

/// The background of a reward's cell.
NAMED_ENUM(BgColorType, none, silver, gold, green, red);
