#pragma once

#include "engine/base/Enum.h"

/// What a player can gain in a battle, and where an effect comes from. The numbers travel between clients.
NAMED_ENUM(BonusType, None = 0, Silver = 2, Gold, Experience, Fuel, Reload, Boost, Attack, Landmine, Health, KillAssist,
           Kill, Multikill, Megakill, Ultrakill, Expendable, GoldRush = 50, MissileShell = 100, ShellEffect,
           Consumable = 200);
