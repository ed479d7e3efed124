#pragma once

#include "game/Engine.h"

/// What the rest of the game knows of the player's squad.
class SquadFacade : public Component {
public:
    static bool InSquad();
};
