#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

NAMED_ENUM(ShootingStates, noShoot, manual, automatic);

/// Turns a unit's trigger into bursts.
class ShootingController : public Component {
public:
    /// Chooses the state of its machine, which does nothing until then.
    void SetState(ShootingStates state);
};
