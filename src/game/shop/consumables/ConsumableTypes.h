#pragma once

#include "engine/base/Enum.h"

/// Who gets the effects of a consumable; `None` is its user.
NAMED_ENUM(ConsumableTargetType, None, Friend, Enemy);

/// Whose parameter the power of a placed item is a share of.
NAMED_ENUM(DamageCalcContext, None, Owner, Target);
NAMED_ENUM(EffectsContext, Unit, Consumable);

struct ConsumableInventoryCell {
    int consumableId = 0;
    int amount = 0;
};
