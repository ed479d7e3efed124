#pragma once

#include "backend/game_server/Call.h"
#include "engine/value/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

/// The world's leaderboards, of all time by experience and of the week by what battles gave: how a board counts its
/// players to give a place without counting those ahead, and the best rows that every caller of a week is shown alike,
/// kept between requests. The service holds one, which its requests use one at a time.
class Boards {
public:
    /// Rows on each board, and clans on each clans' board.
    static constexpr int LENGTH = 100;
    /// The counts' levels: level L counts the keys shifted right by `SHIFTS[L - 1]`, each bucket under the bucket of
    /// the level above that holds it. Two levels part the ids of a score (the key's low 32 bits), which keeps at most
    /// 256 buckets under each parent for every id below 2^24; the score's own level and those above it part the
    /// scores.
    static constexpr std::array<int, 6> SHIFTS = {8, 16, 32, 40, 48, 56};
    static constexpr int LEVELS = static_cast<int>(SHIFTS.size());
    /// The level that keeps no count of the last bucket under each score, that of the ids from 0 to 65,535: where a
    /// board holds no higher id, that bucket holds the score's players alike, and a move of a score would write it
    /// for nothing. A place never reads it (`RangesAbove` in Boards.cpp).
    static constexpr int SPARSE_LEVEL = 2;
    /// What a key has room for. A board that holds a score or an id beyond them counts its rows instead.
    static constexpr int64_t HIGHEST_SCORE = 0x7FFF'FFFF;
    static constexpr int64_t HIGHEST_ID = 0xFFFF'FFFF;

    /// A counted row's key, larger for a player further ahead: the score in the high 32 bits and the id, reversed, in
    /// the low 32, so that ties go to the lower id. A board by id alone keys its rows by a score of 0.
    static int64_t Key(int64_t score, int64_t player);

    /// How many players the all-time board ranks ahead of a player with that experience: those with more, and those
    /// with as much and a lower id.
    static int64_t AllTimeAhead(Database& db, int64_t player, int64_t experience);
    /// How many players the board of the week ranks ahead of a player with those points: those with more, and those
    /// with as many and a lower id; behind all who earned, those who did not rank by id.
    static int64_t WeekAhead(Database& db, int64_t week, int64_t player, int64_t points);

    /// The "stats" of a board's score: the world's boards of all time and of the week, each its best rows and the
    /// caller's own with its true place when he is not among them, and the clans' boards if the server has any clan.
    engine::Value Stats(Call& call);

private:
    /// The best rows of a board, numbered, who they are, and their list's text as the answers write it.
    struct Best {
        engine::ValueList rows;
        std::vector<int64_t> players;
        std::shared_ptr<const std::string> text;
    };

    /// A clans' board and its text.
    struct ClansBoard {
        engine::Value board;
        std::shared_ptr<const std::string> text;
    };

    /// What every caller of a week is shown alike. It is kept until the triggers on what it shows draw a new
    /// `board_version` (a change to a row that it shows, to a clan, or one that brings a player among the best), or
    /// until a VIP that it shows runs out. Its rows are shared with the answers, which are written after the service's
    /// lock: nothing changes them once they are kept, and their texts, written once, stand in for them in each answer.
    struct Kept {
        int64_t version = 0;
        int64_t week = 0;
        int64_t from = 0;  ///< Unix seconds: the moment it was made,
        int64_t until = 0; ///< and the first at which a VIP flag of its rows would turn.
        Best allTime;
        Best thisWeek;
        /// The clans' boards of all time and of the week, if the server has any clan.
        std::optional<std::pair<ClansBoard, ClansBoard>> clans;
    };

    static Kept Make(Call& call, int64_t week);
    bool IsUpToDate(Call& call, int64_t week);

    std::optional<Kept> kept;
};

} // namespace backend
