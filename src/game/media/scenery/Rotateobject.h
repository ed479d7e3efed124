#pragma once

#include "game/media/scenery/SpinningObject.h"

/// Spins from a random angle, so that neighbours are out of step.
class Rotateobject : public SpinningObject {
    void OnStart() override;
};
