/*
 * Lists the kinds of module, whose names also form catalogue keys such as "cannonUpgrades".
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(ModuleType, None, Cannon, Reloader, Armor, Engine, Tracks);
