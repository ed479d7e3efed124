#pragma once

#include "engine/physics/Physics.h"
#include "game/Engine.h"

class VehicleController;

/// A point that a weapon aims at, and the unit that it lies on.
struct AimPointInfo {
    bool IsEmpty() const { return !target; }

    Vector3 point{};
    RayHit hit;
    Ref<VehicleController> target;
    bool critZone = false;
};
