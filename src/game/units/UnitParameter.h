/*
 * Names the unit properties that code can refer to.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(UnitParameter, None, Armor, Damage, Speed, RoF, RocketDamage, IRCMRoF, Magazine, ReloadTime,
           TurretRotationSpeed, BulletSpeed, FireRange);
