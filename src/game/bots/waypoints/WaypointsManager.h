#pragma once

#include "game/Engine.h"

/// The points of a map that bots can walk to.
class WaypointsManager : public Component {
public:
    /// Three largest floats if none is near.
    static Vector3 GetClosestPoint(Vector3 position);
};
