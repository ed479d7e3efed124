#pragma once

#include "game/Engine.h"

class VehicleController;

/// A bonus that lies on the map.
class BonusItem : public Component {
public:
    /// The unit has touched it, and asks everybody for it.
    void Activate(const Ref<VehicleController>& unit);
};
