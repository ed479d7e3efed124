#pragma once

#include "game/Engine.h"

#include <optional>

class VehicleController;
struct EventInfo_U;

/// A `TankTakesDamage` whose victim is the player.
struct HitOnPlayer {
    /// Nothing for a hit on another unit, and before the player has one.
    static std::optional<HitOnPlayer> Read(const EventInfo_U& hit);

    int damage = 0;
    Ref<VehicleController> attacker; ///< None unless it is a registered unit.
    bool isInvulnerable = false;
};

/// Turns something flat so that its top points in a direction on the screen.
void PointUpAlong(SceneObject& object, Vector2 direction);
