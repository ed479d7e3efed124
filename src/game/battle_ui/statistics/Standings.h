#pragma once

#include "game/battle/PlayerStat.h"

#include <optional>
#include <vector>

/// One player's line in a column of the statistics table.
struct Standing {
    std::shared_ptr<PlayerStat> stat;
    int rank = 0;     ///< In his team, from 1.
    int position = 0; ///< In the column, from 0.
};

/// The best of a team, by score, then kills, then fewer deaths. In the player's own column, which `ownId` marks, one of
/// the `rows` is kept for him however far behind he is.
std::vector<Standing> RankColumn(const PlayerStats& statistics, int teamId, int rows, std::optional<int> ownId);
