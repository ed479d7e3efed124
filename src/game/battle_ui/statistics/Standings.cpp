/*
 * Picks and ranks the players of one team for a table column of limited length.
 */
#include "game/battle_ui/statistics/Standings.h"

#include <algorithm>
#include <cmath>
#include <tuple>

std::vector<Standing> RankColumn(const PlayerStats& statistics, int teamId, int rows, std::optional<int> ownId)
{
    std::vector<std::shared_ptr<PlayerStat>> team;
    for (const auto& [id, stat] : statistics) {
        if (stat && stat->teamId == teamId)
            team.push_back(stat);
    }
    // Full ties keep the order of the statistics. A score that is not a number counts as 0, since
    // it would break the sorting; the wider type keeps the negation of kills from overflowing.
    std::ranges::stable_sort(team, {}, [](const std::shared_ptr<PlayerStat>& stat) {
        return std::tuple(std::isnan(stat->score) ? 0 : -stat->score, -std::int64_t{stat->kills}, stat->deaths);
    });

    std::vector<Standing> column;
    int freeRows = ownId ? rows - 1 : rows;
    int rank = 0;
    for (const std::shared_ptr<PlayerStat>& stat : team) {
        ++rank;
        // The player's own line uses no free row. With 5 rows and his rank at 9, ranks 1 to 4 take
        // positions 0 to 3 and he takes position 4.
        if (stat->playerId == ownId || freeRows-- > 0)
            column.push_back({stat, rank, std::min(rank, rows) - 1});
    }
    return column;
}
