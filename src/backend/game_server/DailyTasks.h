#pragma once

#include "backend/game_server/Profile.h"

#include <string_view>

namespace backend::DailyTasks {

/// Moves on each task of the day that asks for this action and is not finished yet, up to its target. For "move" the
/// amount is in odometer units, of which each unit of a task's "amount" takes 1000.
void Count(Profile& player, std::string_view action, int64_t amount = 1);

} // namespace backend::DailyTasks
