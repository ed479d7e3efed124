/*
 * Ranks one team of a small table of players and checks which rows a column of three shows, with
 * and without a player of one's own.
 */
#include "game/battle_ui/statistics/Standings.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Lines = std::vector<std::array<int, 3>>;

TEST(Standings, KeepARowForThePlayerHoweverFarBehindHeIs)
{
    PlayerStats statistics;
    const struct {
        int id, team;
        float score;
        int kills, deaths;
    } players[] = {{1, 0, 5, 0, 0},  {2, 0, 10, 1, 2}, {3, 0, 10, 1, 1},
                   {4, 0, 10, 2, 9}, {5, 0, 10, 1, 1}, {6, 1, 99, 0, 0}};
    for (const auto& [id, team, score, kills, deaths] : players) {
        const auto stat = std::make_shared<PlayerStat>(id, team, 1, "", "", false, id, "", false);
        stat->score = score;
        stat->kills = kills;
        stat->deaths = deaths;
        statistics.Set(id, stat);
    }

    // Order goes by score, then more kills, then fewer deaths, so team 0 stands 4, 3, 5, 2, 1, and
    // player 6 is left out for his team despite his 99. Ranks count from 1, positions from 0.
    // Player 1 takes the last row from player 5 but keeps his true rank, hence {1, 5, 2}.
    const struct {
        const char* why;
        std::optional<int> ownId;
        Lines idRankPosition;
    } cases[] = {
        {"the other side's best, ties in the order of joining", std::nullopt, {{4, 1, 0}, {3, 2, 1}, {5, 3, 2}}},
        {"the player among the best", 3, {{4, 1, 0}, {3, 2, 1}, {5, 3, 2}}},
        {"the player last", 1, {{4, 1, 0}, {3, 2, 1}, {1, 5, 2}}},
    };
    for (const auto& [why, ownId, expected] : cases) {
        Lines lines;
        for (const Standing& line : RankColumn(statistics, 0, 3, ownId))
            lines.push_back({line.stat->playerId, line.rank, line.position});
        EXPECT_EQ(lines, expected) << why;
    }
}

} // namespace
