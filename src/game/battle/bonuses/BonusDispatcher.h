#pragma once

#include "game/Engine.h"

class VehicleController;

/// Makes, tracks and grants the bonuses of a battle.
class BonusDispatcher : public Component {
public:
    /// With `instant`, what a kill earns at once; else what the victim drops.
    static int ExperienceBonusAmount(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker,
                                     bool instant);
};
