// The boards' tables and each change of them, in the order in which kept databases have followed them. A change that
// has shipped is never edited, since kept databases ran it as it stood: the last change that makes a trigger or a view
// holds what it does now.

#include "backend/game_server/BoardKey.h"
#include "backend/game_server/Routes.h"

namespace backend {
namespace {

// The seven levels of 8 bits each by which the counts were kept before `TableVersion::BoardLevelsUnderTheScore`, as the
// changes of those days spelt them: level `value` counts the keys shifted right by 8 times it.
#define EVEN_LEVELS "json_each('[1,2,3,4,5,6,7]')"
#define EVEN_LEVEL_LIST "(SELECT column1 AS value FROM (VALUES (1), (2), (3), (4), (5), (6), (7)))"
#define EVEN_BUCKET(score, player) BOARD_KEY(score, player) " >> 8 * value"
#define EVEN_PARENT(score, player) "(" BOARD_KEY(score, player) " >> 8 * (value + 1) << 8 * (value + 1))"

/// One statement of a trigger that counts a row in the buckets of its key at every level, `players` (1 or -1) for each
/// level that `condition` takes.
#define COUNT_IN_LEVELS(board, week, score, player, players, condition)                                                \
    COUNT_IN_LEVELS_OF(EVEN_LEVELS, board, week, score, player, players, condition)
/// The same, with the levels from `levels`.
#define COUNT_IN_LEVELS_OF(levels, board, week, score, player, players, condition)                                     \
    "INSERT INTO board_counts SELECT " board ", " week                                                                 \
    ", value, " EVEN_BUCKET(score, player) ", " players " FROM " levels " WHERE " condition                            \
                                           " ON CONFLICT DO UPDATE SET players = players + excluded.players;\n"
/// Whether the row as it was (`old`) or as it is (`new`) is among the earners of the week that is counted.
#define IN_COUNTED_WEEK(side) side ".points > 0 AND " side ".week IN (SELECT week FROM board_weeks)"

// Laid out by hand, a statement or a trigger's step to a line, since a formatter would cut the spliced text apart.
// clang-format off
/// A key of a board that is not a week's, counted with `COUNT` out of its old bucket and into its new one at each level
/// where the two differ, as `BUCKET` spells a level's bucket.
#define MOVED_BETWEEN_BUCKETS(COUNT, BUCKET, board, oldScore, oldPlayer, newScore, newPlayer)                          \
    COUNT(board, "0", oldScore, oldPlayer, "-1",                                                                       \
        BUCKET(oldScore, oldPlayer) " <> " BUCKET(newScore, newPlayer))                                                \
    COUNT(board, "0", newScore, newPlayer, "1",                                                                        \
        BUCKET(oldScore, oldPlayer) " <> " BUCKET(newScore, newPlayer))
/// The trigger that moves a player's experience between the buckets, counting with `COUNT`.
#define EXPERIENCE_MOVED(COUNT, BUCKET)                                                                                \
    "CREATE TRIGGER board_counts_experience_moved AFTER UPDATE OF experience, player ON "                              \
        "ranked_players WHEN (old.experience, old.player) IS NOT (new.experience, new.player) BEGIN\n"                 \
        MOVED_BETWEEN_BUCKETS(COUNT, BUCKET, "'experience'", "old.experience", "old.player", "new.experience",        \
            "new.player")                                                                                              \
    "END;\n"
/// The trigger that moves a week's row between the buckets and draws the boards' version, counting with `COUNT`
/// (`COUNT_IN_LEVELS`, or `COUNT_IN_LISTED_LEVELS` below).
#define WEEK_MOVED(COUNT, BUCKET)                                                                                      \
    "CREATE TRIGGER board_week_moved AFTER UPDATE ON weekly_scores "                                                   \
        "WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) AND "                       \
        TOUCHES_COUNTED_WEEK " BEGIN\n"                                                                                \
        COUNT("'points'", "old.week", "old.points", "old.player", "-1",                                                \
            IN_COUNTED_WEEK("old") " AND NOT (" IN_COUNTED_WEEK("new") " AND old.week = new.week AND "                 \
            BUCKET("old.points", "old.player") " = " BUCKET("new.points", "new.player") ")")                           \
        COUNT("'points'", "new.week", "new.points", "new.player", "1",                                                 \
            IN_COUNTED_WEEK("new") " AND NOT (" IN_COUNTED_WEEK("old") " AND old.week = new.week AND "                 \
            BUCKET("old.points", "old.player") " = " BUCKET("new.points", "new.player") ")")                           \
        COUNT("'earners'", "old.week", "0", "old.player", "-1",                                                        \
            EARNER_MOVED " AND " IN_COUNTED_WEEK("old") " AND NOT (" IN_COUNTED_WEEK("new") " AND "                    \
            "old.week = new.week AND " BUCKET("0", "old.player") " = " BUCKET("0", "new.player") ")")                  \
        COUNT("'earners'", "new.week", "0", "new.player", "1",                                                         \
            EARNER_MOVED " AND " IN_COUNTED_WEEK("new") " AND NOT (" IN_COUNTED_WEEK("old") " AND "                    \
            "old.week = new.week AND " BUCKET("0", "old.player") " = " BUCKET("0", "new.player") ")")                  \
        NEW_VERSION_IF("((old.week, old.player) IS NOT (new.week, new.player) OR old.points > new.points) AND "        \
            SHOWN_IN_WEEK("old") " OR ((old.week, old.player) IS NOT (new.week, new.player) OR "                       \
            "new.points > old.points) AND " SHOWN_IN_WEEK("new"))                                                      \
    "END;\n"

/// The triggers that count a ranked player in, and out, counting with `COUNT`.
#define RANKED_IN_AND_OUT(COUNT)                                                                                       \
    "CREATE TRIGGER board_counts_ranked_in AFTER INSERT ON ranked_players BEGIN\n"                                    \
        COUNT("'experience'", "0", "new.experience", "new.player", "1", "true")                                        \
        COUNT("'ids'", "0", "0", "new.player", "1", "true")                                                            \
    "END;\n"                                                                                                          \
    "CREATE TRIGGER board_counts_ranked_out AFTER DELETE ON ranked_players BEGIN\n"                                   \
        COUNT("'experience'", "0", "old.experience", "old.player", "-1", "true")                                       \
        COUNT("'ids'", "0", "0", "old.player", "-1", "true")                                                           \
    "END;\n"
/// The trigger that moves a ranked player's id between the buckets, counting with `COUNT`.
#define ID_MOVED(COUNT, BUCKET)                                                                                        \
    "CREATE TRIGGER board_counts_id_moved AFTER UPDATE OF player ON ranked_players "                                   \
        "WHEN old.player <> new.player BEGIN\n"                                                                        \
        MOVED_BETWEEN_BUCKETS(COUNT, BUCKET, "'ids'", "0", "old.player", "0", "new.player")                            \
    "END;\n"
/// The triggers that count a week's row in, and out, and draw the boards' version, counting with `COUNT`. Nothing of a
/// week that the boards do not count is kept, so its writes ask nothing more.
#define WEEK_IN_AND_OUT(COUNT)                                                                                         \
    "CREATE TRIGGER board_week_in AFTER INSERT ON weekly_scores "                                                      \
        "WHEN new.week IN (SELECT week FROM board_weeks) BEGIN\n"                                                      \
        COUNT("'points'", "new.week", "new.points", "new.player", "1", "new.points > 0")                               \
        COUNT("'earners'", "new.week", "0", "new.player", "1", "new.points > 0")                                       \
        NEW_VERSION_IF(SHOWN_IN_WEEK("new"))                                                                           \
    "END;\n"                                                                                                          \
    "CREATE TRIGGER board_week_out AFTER DELETE ON weekly_scores "                                                     \
        "WHEN old.week IN (SELECT week FROM board_weeks) BEGIN\n"                                                      \
        COUNT("'points'", "old.week", "old.points", "old.player", "-1", "old.points > 0")                              \
        COUNT("'earners'", "old.week", "0", "old.player", "-1", "old.points > 0")                                      \
        NEW_VERSION_IF(SHOWN_IN_WEEK("old"))                                                                           \
    "END;\n"

constexpr char COUNTS_FROM_ONE_KEY[] =
    "DROP TRIGGER board_counts_ranked_in;\n"
    "DROP TRIGGER board_counts_ranked_out;\n"
    "DROP TRIGGER board_counts_week_in;\n"
    "DROP TRIGGER board_counts_week_out;\n"
    "DROP TRIGGER board_counts_experience_moved;\n"
    "DROP TRIGGER board_counts_id_moved;\n"
    "DROP TRIGGER board_counts_week_moved;\n"
    "DROP TRIGGER board_counts_earner_moved;\n"
    "DELETE FROM board_counts;\n"
    "DELETE FROM board_weeks;\n"
    "INSERT INTO board_counts SELECT 'experience', 0, value, " EVEN_BUCKET("experience", "player") ", COUNT(*) "
        "FROM ranked_players, " EVEN_LEVELS " GROUP BY value, 4;\n"
    "INSERT INTO board_counts SELECT 'ids', 0, value, " EVEN_BUCKET("0", "player") ", COUNT(*) "
        "FROM ranked_players, " EVEN_LEVELS " GROUP BY value, 4;\n"

    RANKED_IN_AND_OUT(COUNT_IN_LEVELS)
    "CREATE TRIGGER board_counts_week_in AFTER INSERT ON weekly_scores WHEN " IN_COUNTED_WEEK("new") " BEGIN\n"
        COUNT_IN_LEVELS("'points'", "new.week", "new.points", "new.player", "1", "true")
        COUNT_IN_LEVELS("'earners'", "new.week", "0", "new.player", "1", "true")
    "END;\n"
    "CREATE TRIGGER board_counts_week_out AFTER DELETE ON weekly_scores WHEN " IN_COUNTED_WEEK("old") " BEGIN\n"
        COUNT_IN_LEVELS("'points'", "old.week", "old.points", "old.player", "-1", "true")
        COUNT_IN_LEVELS("'earners'", "old.week", "0", "old.player", "-1", "true")
    "END;\n"

    // A move writes only the levels whose bucket it changes.
    EXPERIENCE_MOVED(COUNT_IN_LEVELS, EVEN_BUCKET)
    ID_MOVED(COUNT_IN_LEVELS, EVEN_BUCKET)
    "CREATE TRIGGER board_counts_week_moved AFTER UPDATE OF week, player, points ON weekly_scores "
        "WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) BEGIN\n"
        COUNT_IN_LEVELS("'points'", "old.week", "old.points", "old.player", "-1",
            IN_COUNTED_WEEK("old") " AND NOT (" IN_COUNTED_WEEK("new") " AND old.week = new.week AND "
            EVEN_BUCKET("old.points", "old.player") " = " EVEN_BUCKET("new.points", "new.player") ")")
        COUNT_IN_LEVELS("'points'", "new.week", "new.points", "new.player", "1",
            IN_COUNTED_WEEK("new") " AND NOT (" IN_COUNTED_WEEK("old") " AND old.week = new.week AND "
            EVEN_BUCKET("old.points", "old.player") " = " EVEN_BUCKET("new.points", "new.player") ")")
    "END;\n"
    "CREATE TRIGGER board_counts_earner_moved AFTER UPDATE OF week, player, points ON weekly_scores "
        "WHEN (old.week, old.player, old.points > 0) IS NOT (new.week, new.player, new.points > 0) BEGIN\n"
        COUNT_IN_LEVELS("'earners'", "old.week", "0", "old.player", "-1",
            IN_COUNTED_WEEK("old") " AND NOT (" IN_COUNTED_WEEK("new") " AND old.week = new.week AND "
            EVEN_BUCKET("0", "old.player") " = " EVEN_BUCKET("0", "new.player") ")")
        COUNT_IN_LEVELS("'earners'", "new.week", "0", "new.player", "1",
            IN_COUNTED_WEEK("new") " AND NOT (" IN_COUNTED_WEEK("old") " AND old.week = new.week AND "
            EVEN_BUCKET("0", "old.player") " = " EVEN_BUCKET("0", "new.player") ")")
    "END;\n"

    "CREATE VIEW shown_players (player, nick, experience, vip_until, last_active, clan) AS "
        "SELECT player, nick, experience, vip_until, "
        "(SELECT time FROM last_requests WHERE last_requests.player = ranked_players.player), "
        "(SELECT clan FROM clan_members WHERE clan_members.player = ranked_players.player) "
        "FROM ranked_players;\n";

/// Whether the boards show the week's row as `side` holds it: a row of the counted week whose player a board shows or
/// who is in a clan, or one among the best 100 earners (or of fewer than 100).
#define SHOWN_IN_WEEK(side)                                                                                            \
    side ".week IN (SELECT week FROM board_weeks) AND ("                                                               \
        "EXISTS (SELECT 1 FROM board_shown WHERE player = " side ".player) OR "                                        \
        "EXISTS (SELECT 1 FROM clan_members WHERE player = " side ".player) OR "                                       \
        "EXISTS (SELECT 1 FROM ranked_players WHERE player = " side ".player AND clan IS NOT NULL) OR "                \
        "(" side ".points > 0 AND (" side ".points, -" side ".player) >= (SELECT points, -player FROM weekly_scores "  \
        "WHERE week = " side ".week AND points > 0 ORDER BY points DESC, player LIMIT 1 OFFSET 99) IS NOT 0))"
/// Whether a write of a week's row moves it in or out of the earners, or from one week or player to another.
#define EARNER_MOVED "(old.week, old.player, old.points > 0) IS NOT (new.week, new.player, new.points > 0)"
/// Whether a write of a week's row touches a week that the boards count, as it was or as it is.
#define TOUCHES_COUNTED_WEEK                                                                                           \
    "(old.week IN (SELECT week FROM board_weeks) OR new.week IN (SELECT week FROM board_weeks))"

/// Draws the boards' version where `condition` holds.
#define NEW_VERSION_IF(condition) "UPDATE board_version SET version = random() WHERE " condition ";\n"

// A write of a week's row runs one trigger, each of whose statements says for itself what it counts: a trigger costs
// a statement's worth even when its condition fails.
constexpr char MOVES_AT_ONCE[] =
    "DROP TRIGGER board_counts_week_in;\n"
    "DROP TRIGGER board_counts_week_out;\n"
    "DROP TRIGGER board_counts_week_moved;\n"
    "DROP TRIGGER board_counts_earner_moved;\n"
    "DROP TRIGGER board_changed_week_in;\n"
    "DROP TRIGGER board_changed_week_out;\n"
    "DROP TRIGGER board_changed_week;\n"
    "DROP TRIGGER board_week_changed;\n"
    "DROP VIEW board_week_changes;\n"

    // The week's rows lie in the order of their key, which holds the points beside it: a battle's points write the
    // row and the index by points, and no third copy.
    "CREATE TABLE weekly_points ("
        "week INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players, points INTEGER NOT NULL, "
        "PRIMARY KEY (week, player)) WITHOUT ROWID;\n"
    "INSERT INTO weekly_points SELECT week, player, points FROM weekly_scores;\n"
    "DROP TABLE weekly_scores;\n"
    "ALTER TABLE weekly_points RENAME TO weekly_scores;\n"
    "CREATE INDEX weekly_by_points ON weekly_scores (week, points DESC, player);\n"
    // The next place asked counts the week afresh.
    "DELETE FROM board_counts WHERE board IN ('points', 'earners');\n"
    "DELETE FROM board_weeks;\n"

    WEEK_IN_AND_OUT(COUNT_IN_LEVELS)
    // A move writes only the levels whose bucket it changes. Points that move within the week ask the boards only
    // of their higher row, which is shown whenever the lower one would be.
    WEEK_MOVED(COUNT_IN_LEVELS, EVEN_BUCKET);

// A bucket that empties leaves no row behind: a board's moves would otherwise leave a row at 0 in the bucket that
// each of them left, and the counts would grow with every battle ever fought. A place takes a bucket without a row
// as empty. Only an upsert's update brings a count to 0, and the row that it deletes is on the page just written.
//
// The two triggers of a battle's moves take their levels from a list, which costs less than JSON parsed at each
// statement; their statements and conditions are as before.
#define COUNT_IN_LISTED_LEVELS(board, week, score, player, players, condition)                                         \
    COUNT_IN_LEVELS_OF(EVEN_LEVEL_LIST, board, week, score, player, players, condition)
constexpr char EMPTY_BUCKETS_FORGOTTEN[] =
    "DROP TRIGGER board_counts_experience_moved;\n"
    "DROP TRIGGER board_week_moved;\n"
    EXPERIENCE_MOVED(COUNT_IN_LISTED_LEVELS, EVEN_BUCKET)
    WEEK_MOVED(COUNT_IN_LISTED_LEVELS, EVEN_BUCKET)
    "CREATE TRIGGER board_counts_emptied AFTER UPDATE OF players ON board_counts WHEN new.players = 0 BEGIN\n"
        "DELETE FROM board_counts WHERE board = new.board AND week = new.week AND level = new.level AND "
            "bucket = new.bucket;\n"
    "END;\n"
    "DELETE FROM board_counts WHERE players = 0;\n";

// The counts lie by the first key of the bucket above each, then by their level and bucket: a key's buckets at the
// low levels, which every move of its score changes (levels 1 to 4 for a score that moves a little), lie beside those
// of the keys near it, on one or two pages, where counts laid out level by level would take a page of each level. A
// place still reads each level's buckets under one bucket of the level above, which lie side by side. Every trigger
// that counts names the column; what it counts and when are as before.
#define COUNT_UNDER_PARENTS_OF(levels, board, week, score, player, players, condition)                                 \
    "INSERT INTO board_counts (board, week, parent, level, bucket, players) SELECT " board ", " week                   \
    ", " EVEN_PARENT(score, player) ", value, " EVEN_BUCKET(score, player) ", " players " FROM " levels " WHERE "      \
        condition " ON CONFLICT DO UPDATE SET players = players + excluded.players;\n"
#define COUNT_UNDER_PARENTS(board, week, score, player, players, condition)                                            \
    COUNT_UNDER_PARENTS_OF(EVEN_LEVELS, board, week, score, player, players, condition)
#define COUNT_LISTED_UNDER_PARENTS(board, week, score, player, players, condition)                                     \
    COUNT_UNDER_PARENTS_OF(EVEN_LEVEL_LIST, board, week, score, player, players, condition)
/// Drops every trigger that counts, as the counts laid out under their parents have them.
#define DROP_COUNTING_TRIGGERS                                                                                         \
    "DROP TRIGGER board_counts_ranked_in;\n"                                                                          \
    "DROP TRIGGER board_counts_ranked_out;\n"                                                                         \
    "DROP TRIGGER board_counts_id_moved;\n"                                                                           \
    "DROP TRIGGER board_counts_experience_moved;\n"                                                                   \
    "DROP TRIGGER board_week_in;\n"                                                                                   \
    "DROP TRIGGER board_week_out;\n"                                                                                  \
    "DROP TRIGGER board_week_moved;\n"
constexpr char COUNTS_UNDER_PARENTS[] =
    DROP_COUNTING_TRIGGERS
    "CREATE TABLE board_counts_under_parents ("
        "board TEXT NOT NULL, week INTEGER NOT NULL, parent INTEGER NOT NULL, level INTEGER NOT NULL, "
        "bucket INTEGER NOT NULL, players INTEGER NOT NULL, PRIMARY KEY (board, week, parent, level, bucket)) "
        "WITHOUT ROWID;\n"
    "INSERT INTO board_counts_under_parents (board, week, parent, level, bucket, players) "
        "SELECT board, week, bucket >> 8 << 8 * (level + 1), level, bucket, players FROM board_counts;\n"
    "DROP TABLE board_counts;\n"
    "ALTER TABLE board_counts_under_parents RENAME TO board_counts;\n"

    RANKED_IN_AND_OUT(COUNT_UNDER_PARENTS)
    ID_MOVED(COUNT_UNDER_PARENTS, EVEN_BUCKET)
    EXPERIENCE_MOVED(COUNT_LISTED_UNDER_PARENTS, EVEN_BUCKET)
    WEEK_IN_AND_OUT(COUNT_UNDER_PARENTS)
    WEEK_MOVED(COUNT_LISTED_UNDER_PARENTS, EVEN_BUCKET)
    "CREATE TRIGGER board_counts_emptied AFTER UPDATE OF players ON board_counts WHEN new.players = 0 BEGIN\n"
        "DELETE FROM board_counts WHERE board = new.board AND week = new.week AND parent = new.parent AND "
            "level = new.level AND bucket = new.bucket;\n"
    "END;\n";

// The counts' levels are those of `Boards::SHIFTS`: two part the ids of a score where three did, and the second keeps
// no count of the bucket of the ids below 65,536 under each score, which held the score's players alike wherever no
// higher id is ranked. A move of a score wrote every level from the first to the score's own, four of them, each a
// bucket left and one entered; it now writes two. Every trigger that counts is made again with the same conditions,
// and the counts of all time and of the counted week are made again from their rows.
#define COUNT_BY_LEVELS(board, week, score, player, players, condition)                                                \
    "INSERT INTO board_counts (board, week, parent, level, bucket, players) SELECT " board ", " week                   \
    ", " BOARD_PARENT(score, player) ", value, " BOARD_BUCKET(score, player) ", " players " FROM " BOARD_LEVELS        \
    " WHERE " BOARD_HOLDS(score, player) " AND (" condition ") ON CONFLICT DO UPDATE SET "                             \
    "players = players + excluded.players;\n"
/// A statement that counts the rows of `table` that `condition` takes, keyed by `score` and `player`, into `board`.
#define COUNTED_AFRESH(table, board, week, score, player, condition)                                                   \
    "INSERT INTO board_counts (board, week, parent, level, bucket, players) SELECT " board ", " week ", "              \
    BOARD_PARENT(score, player) ", value, " BOARD_BUCKET(score, player) ", COUNT(*) FROM " table ", " BOARD_LEVELS     \
    " WHERE " BOARD_HOLDS(score, player) " AND " condition " GROUP BY 2, value, 5;\n"
constexpr char LEVELS_UNDER_THE_SCORE[] =
    DROP_COUNTING_TRIGGERS
    "DELETE FROM board_counts;\n"
    COUNTED_AFRESH("ranked_players", "'experience'", "0", "experience", "player", "true")
    COUNTED_AFRESH("ranked_players", "'ids'", "0", "0", "player", "true")
    COUNTED_AFRESH("weekly_scores", "'points'", "week", "points", "player", IN_COUNTED_WEEK("weekly_scores"))
    COUNTED_AFRESH("weekly_scores", "'earners'", "week", "0", "player", IN_COUNTED_WEEK("weekly_scores"))

    RANKED_IN_AND_OUT(COUNT_BY_LEVELS)
    ID_MOVED(COUNT_BY_LEVELS, BOARD_BUCKET)
    EXPERIENCE_MOVED(COUNT_BY_LEVELS, BOARD_BUCKET)
    WEEK_IN_AND_OUT(COUNT_BY_LEVELS)
    WEEK_MOVED(COUNT_BY_LEVELS, BOARD_BUCKET);
// clang-format on

const Area BOARDS("boards", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS ranked_players (
            player INTEGER PRIMARY KEY REFERENCES players, nick TEXT NOT NULL, experience INTEGER NOT NULL,
            vip_until INTEGER NOT NULL, clan INTEGER, clan_info TEXT NOT NULL, active INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ranked_by_experience ON ranked_players (experience DESC, player);
        CREATE TABLE IF NOT EXISTS weekly_scores (
            week INTEGER NOT NULL, player INTEGER NOT NULL REFERENCES players, points INTEGER NOT NULL,
            PRIMARY KEY (week, player));
        CREATE INDEX IF NOT EXISTS weekly_by_points ON weekly_scores (week, points DESC, player);
    )");
    // The clans' boards sum their members alone, and a place counts those ahead within an index.
    routes.Migration(TableVersion::BoardIndexes, R"(
        CREATE INDEX IF NOT EXISTS ranked_by_clan ON ranked_players (clan, experience) WHERE clan IS NOT NULL;
        CREATE INDEX IF NOT EXISTS weekly_by_player ON weekly_scores (week, player, points);
    )");
    // The counts behind every place, and what tells that the boards' kept rows changed. Triggers keep both, so that
    // whatever writes the rows keeps them, and a request that is undone undoes them too. Write the ranked rows and the
    // week's points with an upsert: the row that INSERT OR REPLACE drops fires no delete trigger.
    routes.Migration(TableVersion::BoardCounts, R"(
        CREATE TABLE IF NOT EXISTS board_counts (
            board TEXT NOT NULL, week INTEGER NOT NULL, level INTEGER NOT NULL, bucket INTEGER NOT NULL,
            players INTEGER NOT NULL, PRIMARY KEY (board, week, level, bucket)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS board_weeks (week INTEGER PRIMARY KEY);
        CREATE TRIGGER IF NOT EXISTS board_counts_ranked_in AFTER INSERT ON ranked_players BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (new.experience << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - new.player) >> 8 * value, 1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_ranked_out AFTER DELETE ON ranked_players BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (old.experience << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - old.player) >> 8 * value, -1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_in AFTER INSERT ON weekly_scores WHEN new.points > 0 AND
            new.week IN (SELECT week FROM board_weeks) BEGIN
            INSERT INTO board_counts SELECT 'points', new.week, value, (new.points << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', new.week, value, (4294967295 - new.player) >> 8 * value, 1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_out AFTER DELETE ON weekly_scores WHEN old.points > 0 AND
            old.week IN (SELECT week FROM board_weeks) BEGIN
            INSERT INTO board_counts SELECT 'points', old.week, value, (old.points << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', old.week, value, (4294967295 - old.player) >> 8 * value, -1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE true ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        INSERT INTO board_counts SELECT 'experience', 0, value, (ranked_players.experience << 32 | 4294967295 -
            ranked_players.player) >> 8 * value, COUNT(*)
            FROM ranked_players, json_each('[1,2,3,4,5,6,7]') GROUP BY value, 4;
        INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - ranked_players.player) >> 8 * value, COUNT(*)
            FROM ranked_players, json_each('[1,2,3,4,5,6,7]') GROUP BY value, 4;
        -- What every caller is shown of the boards is kept until one of these draws a new version: a player comes
        -- or goes, or one that they show changes, or one comes among the best hundred, or a clan changes. The players
        -- that they show are in board_shown.
        CREATE TABLE IF NOT EXISTS board_version (version INTEGER NOT NULL);
        INSERT INTO board_version VALUES (0);
        CREATE TABLE IF NOT EXISTS board_shown (player INTEGER PRIMARY KEY);
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked_in AFTER INSERT ON ranked_players BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked_out AFTER DELETE ON ranked_players BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_ranked AFTER UPDATE ON ranked_players
            WHEN old.player <> new.player OR old.clan IS NOT NULL OR new.clan IS NOT NULL OR
            EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM clan_members WHERE
                player = new.player) OR
            (new.experience, -new.player) >= (SELECT experience, -player FROM ranked_players
                ORDER BY experience DESC, player LIMIT 1 OFFSET 99) IS NOT 0 BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen_in AFTER INSERT ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen AFTER UPDATE ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM board_shown
                WHERE player = old.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_seen_out AFTER DELETE ON last_requests
            WHEN EXISTS (SELECT 1 FROM board_shown WHERE player = old.player) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member_in AFTER INSERT ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member AFTER UPDATE ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_member_out AFTER DELETE ON clan_members BEGIN
            UPDATE board_version SET version = random();
        END;
    )");
    // The week's counts that the first trigger for moved points kept may be wrong: they are dropped, and the next place
    // asked counts the week afresh from its rows.
    routes.Migration(TableVersion::BoardWeekMoves, R"(
        DROP TRIGGER IF EXISTS board_counts_week_moved;
        DELETE FROM board_counts WHERE board IN ('points', 'earners');
        DELETE FROM board_weeks;
    )");
    // Whether a week's row is one that the boards show is said once, by the view's trigger: each write of a week's row
    // hands it the rows that were and are. A write that changes nothing hands it none, and points that move within the
    // week hand it the higher row alone, which is shown whenever the lower one would be.
    //
    // A battle moves a player's experience and his week's points, never his id nor whether he earned this week: the
    // counts by id and of the earners have triggers of their own, which those moves leave asleep.
    routes.Migration(TableVersion::BoardWeekChanges, R"(
        DROP TRIGGER IF EXISTS board_changed_week_in;
        DROP TRIGGER IF EXISTS board_changed_week_out;
        DROP TRIGGER IF EXISTS board_changed_week;
        DROP TRIGGER IF EXISTS board_counts_ranked_moved;
        DROP TRIGGER IF EXISTS board_counts_week_moved;
        CREATE VIEW IF NOT EXISTS board_week_changes (week, player, points) AS SELECT 0, 0, 0 WHERE false;
        CREATE TRIGGER IF NOT EXISTS board_week_changed INSTEAD OF INSERT ON board_week_changes
            WHEN new.week IN (SELECT week FROM board_weeks) AND (
            EXISTS (SELECT 1 FROM board_shown WHERE player = new.player) OR EXISTS (SELECT 1 FROM clan_members WHERE
                player = new.player) OR
            EXISTS (SELECT 1 FROM ranked_players WHERE player = new.player AND clan IS NOT NULL) OR
            (new.points > 0 AND (new.points, -new.player) >= (SELECT points, -player FROM weekly_scores WHERE week =
                new.week AND points > 0 ORDER BY points DESC, player LIMIT 1 OFFSET 99) IS NOT 0)) BEGIN
            UPDATE board_version SET version = random();
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week_in AFTER INSERT ON weekly_scores BEGIN
            INSERT INTO board_week_changes VALUES (new.week, new.player, new.points);
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week_out AFTER DELETE ON weekly_scores BEGIN
            INSERT INTO board_week_changes VALUES (old.week, old.player, old.points);
        END;
        CREATE TRIGGER IF NOT EXISTS board_changed_week AFTER UPDATE ON weekly_scores
            WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) BEGIN
            INSERT INTO board_week_changes SELECT old.week, old.player, old.points
                WHERE (old.week, old.player) IS NOT (new.week, new.player) OR old.points > new.points
                UNION ALL SELECT new.week, new.player, new.points
                WHERE (old.week, old.player) IS NOT (new.week, new.player) OR new.points > old.points;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_experience_moved AFTER UPDATE OF experience, player ON
            ranked_players WHEN (old.experience, old.player) IS NOT (new.experience, new.player) BEGIN
            INSERT INTO board_counts SELECT 'experience', 0, value, (old.experience << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE (old.experience << 32 | 4294967295 - old.player) >> 8 * value <> (new.experience << 32 |
                    4294967295 - new.player) >> 8 * value ON CONFLICT DO UPDATE SET players = players +
                    excluded.players;
            INSERT INTO board_counts SELECT 'experience', 0, value, (new.experience << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE (old.experience << 32 | 4294967295 - old.player) >> 8 * value <> (new.experience << 32 |
                    4294967295 - new.player) >> 8 * value ON CONFLICT DO UPDATE SET players = players +
                    excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_id_moved AFTER UPDATE OF player ON ranked_players
            WHEN old.player <> new.player BEGIN
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - old.player) >> 8 * value, -1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE (4294967295 - old.player) >> 8 * value <> (4294967295 - new.player) >> 8 * value ON CONFLICT DO
                    UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'ids', 0, value, (4294967295 - new.player) >> 8 * value, 1 FROM
                json_each('[1,2,3,4,5,6,7]')
                WHERE (4294967295 - old.player) >> 8 * value <> (4294967295 - new.player) >> 8 * value ON CONFLICT DO
                    UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_week_moved AFTER UPDATE OF week, player, points ON weekly_scores
            WHEN (old.week, old.player, old.points) IS NOT (new.week, new.player, new.points) BEGIN
            INSERT INTO board_counts SELECT 'points', old.week, value, (old.points << 32 | 4294967295 - old.player)
                >> 8 * value, -1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE old.points > 0 AND old.week IN (SELECT week FROM board_weeks) AND NOT (new.points > 0 AND
                    new.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (old.points << 32 |
                    4294967295 - old.player) >> 8 * value = (new.points << 32 | 4294967295 - new.player) >> 8 *
                    value) ON CONFLICT DO UPDATE SET players = players + excluded.players;
            INSERT INTO board_counts SELECT 'points', new.week, value, (new.points << 32 | 4294967295 - new.player)
                >> 8 * value, 1 FROM json_each('[1,2,3,4,5,6,7]')
                WHERE new.points > 0 AND new.week IN (SELECT week FROM board_weeks) AND NOT (old.points > 0 AND
                    old.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (old.points << 32 |
                    4294967295 - old.player) >> 8 * value = (new.points << 32 | 4294967295 - new.player) >> 8 *
                    value) ON CONFLICT DO UPDATE SET players = players + excluded.players;
        END;
        CREATE TRIGGER IF NOT EXISTS board_counts_earner_moved AFTER UPDATE OF week, player, points ON weekly_scores
            WHEN (old.week, old.player, old.points > 0) IS NOT (new.week, new.player, new.points > 0) BEGIN
            INSERT INTO board_counts SELECT 'earners', old.week, value, (4294967295 - old.player) >> 8 * value, -1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE old.points > 0 AND old.week IN (SELECT week FROM board_weeks) AND NOT (new.points > 0 AND
                    new.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (4294967295 - old.player)
                    >> 8 * value = (4294967295 - new.player) >> 8 * value) ON CONFLICT DO UPDATE SET players =
                    players + excluded.players;
            INSERT INTO board_counts SELECT 'earners', new.week, value, (4294967295 - new.player) >> 8 * value, 1
                FROM json_each('[1,2,3,4,5,6,7]')
                WHERE new.points > 0 AND new.week IN (SELECT week FROM board_weeks) AND NOT (old.points > 0 AND
                    old.week IN (SELECT week FROM board_weeks) AND old.week = new.week AND (4294967295 - old.player)
                    >> 8 * value = (4294967295 - new.player) >> 8 * value) ON CONFLICT DO UPDATE SET players =
                    players + excluded.players;
        END;
    )");
    // Every statement that counts spells the key and its levels from one place (`BoardKey.h`): the counts' triggers are
    // made again from it, with the same conditions, and count afresh. Every list shows a player by the columns of
    // `shown_players`: the boards' rows, the chat's lines and the player objects.
    routes.Migration(TableVersion::BoardKeyOnce, COUNTS_FROM_ONE_KEY);
    // A write of a week's row runs one trigger, which sleeps through a week that no board counts; which of its rows
    // the boards show is said by `SHOWN_IN_WEEK` alone. The rows lie in the order of their key.
    routes.Migration(TableVersion::BoardMovesAtOnce, MOVES_AT_ONCE);
    // A count that falls to 0 is deleted, and those that an older server left at 0 with it.
    routes.Migration(TableVersion::EmptyBucketsForgotten, EMPTY_BUCKETS_FORGOTTEN);
    // The counts lie by the bucket above each, so that a move writes fewer pages of them.
    routes.Migration(TableVersion::FewerPagesWritten, COUNTS_UNDER_PARENTS);
    // Two levels part a score's ids, and a move of a score writes two of them where every id is below 65,536.
    routes.Migration(TableVersion::BoardLevelsUnderTheScore, LEVELS_UNDER_THE_SCORE);
});

} // namespace
} // namespace backend
