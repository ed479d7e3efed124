#pragma once

#include "game/Engine.h"

/// The sight in the middle of the screen.
class StaticGunSightNRV : public Component {
public:
    /// Flashes in the colour of a hit.
    void TargetTakesHit();
};
