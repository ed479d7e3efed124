#pragma once

#include "engine/base/Enum.h"

/// The kinds of progress that a daily task can ask for.
NAMED_ENUM(BattleTaskAction, Default, Shoot, Hit, Kill, Die, Revenge, Prolong, UseConsumable, EarnFuel,
           EarnReloadSpeedBooster, EarnAttackBooster, EarnHeal, EarnSilver, EarnExperience, EarnMoveSpeedBooster);

/// Sends `BattleTaskUpdated` on this client.
void ReportTaskProgress(BattleTaskAction action, int amount = 1);
