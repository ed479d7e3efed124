#pragma once

#include "game/Engine.h"

/// On a player's soldier, it lets a bot's brain play him.
class AutoMode : public Component {};
