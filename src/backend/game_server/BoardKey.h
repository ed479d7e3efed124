#pragma once

// The boards' key and its levels as SQL spells them, for the statements that count: `Boards::Key` and
// `Boards::LEVELS`, which a test holds them to. Macros, because a statement is a literal and these are spliced into it;
// `score` and `player` are the statement's own columns or values.

/// `Boards::Key` of a score and a player's id.
#define BOARD_KEY(score, player) "(" score " << 32 | 4294967295 - " player ")"
/// The levels 1 to `Boards::LEVELS`, a row each, as the column `value`.
#define BOARD_LEVELS "json_each('[1,2,3,4,5,6,7]')"
/// The same levels from a list of values, which a statement reads without parsing JSON each time it runs: the triggers
/// that a battle's report fires take these. The other triggers keep `BOARD_LEVELS`, as the tables' changes made them.
#define BOARD_LEVEL_LIST "(SELECT column1 AS value FROM (VALUES (1), (2), (3), (4), (5), (6), (7)))"
/// The bucket that holds the key at the level `value` of `BOARD_LEVELS`.
#define BOARD_BUCKET(score, player) BOARD_KEY(score, player) " >> 8 * value"
/// The first key of the bucket one level above that one, which the counts lie by before their level: a key's buckets
/// of the low levels, which every move of its score changes, lie side by side. A shift by 64 gives 0 in SQL, so the
/// top level's buckets all lie under 0.
#define BOARD_PARENT(score, player) "(" BOARD_KEY(score, player) " >> 8 * (value + 1) << 8 * (value + 1))"
