#pragma once

#include "engine/base/Enum.h"

/// What dealt a hit. The numbers travel between clients.
NAMED_ENUM(ShellType, Usual, Missile_Med, Missile_SACLOS, IRCM, Landmine, Grenade, Melee, Turret, TurretDrone,
           ExplosiveDrone);
