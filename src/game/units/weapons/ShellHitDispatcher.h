#pragma once

#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

/// Gathers the hits that this client deals, and sends them to their victims' owners in batches.
class ShellHitDispatcher : public Component {
public:
    static void AccumulateDamage(int victimId, int attackerId, int damage, Vector3 hitPosition, ShellType shellType);
};
