#pragma once

#include "game/Engine.h"

/// The base of a unit in a battle.
class VehicleController : public Component {
public:
    /// Whether it is the local player's own.
    bool IsMain() const { return isMain; }
    int TeamId() const { return teamId; }
    int Armor() const { return armor; }
    bool IsCrashing() const { return isCrashing; }

protected:
    bool isMain = false;
    int teamId = 0;
    int armor = 0;
    bool isCrashing = false;
};
