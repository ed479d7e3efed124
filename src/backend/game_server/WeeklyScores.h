#pragma once

#include "backend/game_server/Call.h"

#include <cstdint>

namespace backend {

class Profile;

constexpr int64_t WEEK = 7 * DAY;

/// The week's tournament runs from Monday 00:00 UTC; this gives the start of the week that holds a moment, both in
/// Unix seconds.
int64_t WeekStart(int64_t unixSeconds);

/// Keeps the player's row of the boards as his profile stands. Every list of players shows him from it: the boards,
/// the friends' list, the chat and the clans.
void KeepRankedRow(Call& call, const Profile& player);

/// Counts experience that a battle gave the caller towards this week's board.
void CountWeeklyExperience(Call& call, int64_t points);

} // namespace backend
