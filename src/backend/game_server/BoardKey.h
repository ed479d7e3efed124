#pragma once

// The boards' key and its levels as SQL spells them, for the statements that count: `Boards::Key`, `Boards::SHIFTS`
// and `Boards::SPARSE_LEVEL`, which a test holds them to. Macros, because a statement is a literal and these are
// spliced into it; `score` and `player` are the statement's own columns or values. The changes of the tables that
// counted by the seven levels before them spell those in BoardTables.cpp.

/// `Boards::Key` of a score and a player's id.
#define BOARD_KEY(score, player) "(" score " << 32 | 4294967295 - " player ")"
/// The levels 1 to `Boards::LEVELS`, a row each: the level as `value`, the shift of its buckets as `shift`, that of the
/// level above as `above` (64 at the top level: a shift by 64 gives 0 in SQL, so its buckets all lie under 0), and
/// `sparse`, 1 at the level that leaves out the bucket of the lowest ids under each score. A list of values, which a
/// statement reads without parsing anything each time it runs.
#define BOARD_LEVELS                                                                                                   \
    "(SELECT column1 AS value, column2 AS shift, column3 AS above, column4 AS sparse FROM (VALUES (1, 8, 16, 0), "     \
    "(2, 16, 32, 1), (3, 32, 40, 0), (4, 40, 48, 0), (5, 48, 56, 0), (6, 56, 64, 0)))"
/// The bucket that holds the key at the level of the row of `BOARD_LEVELS`.
#define BOARD_BUCKET(score, player) "(" BOARD_KEY(score, player) " >> shift)"
/// The first key of the bucket of the level above that one, which the counts lie by before their level: a key's buckets
/// of the low levels, which every move of its score changes, lie side by side.
#define BOARD_PARENT(score, player) "(" BOARD_KEY(score, player) " >> above << above)"
/// Whether the level keeps a count of the key's bucket: every level does but the sparse one, for the last bucket under
/// its parent, whose bits of the level are all ones.
#define BOARD_HOLDS(score, player) "(sparse = 0 OR ~" BOARD_BUCKET(score, player) " & ((1 << above - shift) - 1) <> 0)"
