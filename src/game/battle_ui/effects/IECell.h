#pragma once

#include "game/Engine.h"

/// The icon of one effect or item of the player's unit.
class IECell : public Component {
public:
    void SetTimer(int seconds);
};
