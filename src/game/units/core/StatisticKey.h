#pragma once

#include "engine/base/Enum.h"

/// What a unit publishes as a property of its player or, for a bot, of the room.
NAMED_ENUM(StatisticKey, Health, Score, Kills, Deaths, Existance, Attack, RoF, Speed, MaxArmor, Regen, Shield,
           DamageRatio);
