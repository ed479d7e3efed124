#pragma once

#include "engine/base/Enum.h"

/// The kind of battle.
NAMED_ENUM(GameMode, Unknown, Deathmatch, Team);
