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

/// How many players the all-time board ranks ahead of a player with that experience: those with more, and those with
/// as much and a lower id.
int64_t AllTimeAhead(Database& db, int64_t player, int64_t experience);
/// How many players the board of the week ranks ahead of a player with those points: those with more, and those with
/// as many and a lower id; behind all who earned, those who did not rank by id.
int64_t WeekAhead(Database& db, int64_t week, int64_t player, int64_t points);

/// Counts experience that a battle gave the caller towards this week's board.
void CountWeeklyExperience(Call& call, int64_t points);

} // namespace backend
