/*
 * Checks the boards of scores from three sides: what the answer to a posted score shows, what the
 * tables behind it hold, and how much work a place costs. Players get experience either by a
 * fought battle or by rows written straight into the database file. The places come from
 * `board_counts`, which keeps the number of players in each bucket of a key at several levels. The
 * tests work the same counts and places out from the plain rows and demand that both agree, after
 * random changes, undone transactions and upgrades of older tables. The rest follows the shared
 * boards through single changes, compares the lists that show a player, and pays the awards of a
 * finished week.
 */
#include "backend/game_server/Boards.h"
#include "backend/game_server/Database.h"
#include "backend/game_server/GameServer.h"
#include "backend/game_server/Service.h"
#include "backend/game_server/TableVersions.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "support/TemporaryFolder.h"
#include "support/TestBackend.h"
#include "support/UtcClockAt.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <tuple>

using namespace engine;

namespace {

// The map that `Fight` starts its battle on, at the price of the one fuel that it brings.
constexpr const char* OPTIONS = R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}]}})";

/// A battle whose final report gives the player `kills` × 10 experience.
void Fight(TestBackend& server, const TestBackend::Player& player, int kills)
{
    const Value start =
        ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
    const int64_t battle = server.Post(player, "/battle/start", {{"json", Json::Write(start)}})["battleId"].LongOr(0);
    WebForm events{{"battleId", battle}};
    // Events are numbered in the order they happened, and the end takes the number after the last
    // kill: three kills are 0, 1 and 2, and the end is 3. Without kills the end is event 0.
    for (int kill = 0; kill < kills; ++kill)
        events.Add("events[]",
                   Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", kill}, {"experience", 10}}));
    events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"}, {"eventId", kills}}));
    server.Post(player, "/battle/events", events);
}

// Each look at a board posts a false nick and a huge score along with it, so a server that
// believed the form would put the caller at the top in every test that uses this. `time` is
// `allTime` or `week`.
Value Board(TestBackend& server, const TestBackend::Player& player, const char* time)
{
    const Value answer =
        server.Post(player, "/statistics/setScore", WebForm().Add("nickName", "Cheater").Add("score", 999999));
    return answer["stats"][time]["world"]["leaderBoard"];
}

} // namespace

TEST(Scores, BoardsRankByTheExperienceTheServerHoldsNotByTheForm)
{
    TestBackend server(OPTIONS);
    const auto ann = server.NewPlayer();
    const auto bob = server.NewPlayer();
    const auto cid = server.NewPlayer();
    // Bob gains 10 experience and Cid 30, while Ann fights no battle. All started alike, so the
    // order is Cid, Bob, Ann on both boards.
    Fight(server, bob, 1);
    Fight(server, cid, 3);

    for (const char* time : {"allTime", "week"}) {
        const Value board = Board(server, ann, time);
        // Ends the test if a row is missing, since the rows are indexed below.
        ASSERT_EQ(board.Count(), 3) << time;
        const struct {
            const TestBackend::Player& who;
            int place;
        } expected[] = {{cid, 1}, {bob, 2}, {ann, 3}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(board.Items()[row]["id"], expected[row].who.id) << time << " row " << row;
            EXPECT_EQ(board.Items()[row]["place"], expected[row].place) << time;
            EXPECT_EQ(board.Items()[row]["countryCode"], "xx");
        }
        // The third row is Ann's, who is the one that posted the nick and the score.
        EXPECT_NE(board.Items()[2]["nickName"], "Cheater");
        EXPECT_LT(board.Items()[2]["score"].IntOr(0), 999999);
    }
    const Value answer = server.Post(ann, "/statistics/setScore", WebForm().Add("nickName", "x").Add("score", 1));
    // Before anybody holds a clan, the clans board lists the seeded ones, so that a player can apply to them.
    for (const char* time : {"allTime", "week"}) {
        const Value clans = answer["stats"][time]["clans"]["leaderBoard"];
        ASSERT_EQ(clans.Count(), 3) << time;
        // All three clans stand at 0, so the tie is settled by the id, and place and id are the
        // same number.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(clans.Items()[row]["id"], row + 1) << time;
            EXPECT_EQ(clans.Items()[row]["place"], row + 1) << time;
            EXPECT_EQ(clans.Items()[row]["score"], 0) << time;
            EXPECT_EQ(clans.Items()[row]["membersCount"], 0) << time;
        }
        EXPECT_EQ(clans.Items()[0]["name"], "Iron Ravens");
    }
    EXPECT_TRUE(answer["profileChanges"].Has("Gold"));
    EXPECT_TRUE(answer["profileChanges"].Has("Silver"));
}

TEST(Scores, AServerWithoutClansSendsNoClansBoard)
{
    // An empty list is not the same as no list: it takes the seeded clans away, and the answer
    // then leaves the `clans` member out altogether instead of sending an empty board.
    TestBackend server(R"({"server": {"clans": []}})");
    const auto ann = server.NewPlayer();
    const Value stats =
        server.Post(ann, "/statistics/setScore", WebForm().Add("nickName", "x").Add("score", 1))["stats"];
    EXPECT_TRUE(stats["allTime"].Has("world"));
    EXPECT_FALSE(stats["allTime"].Has("clans"));
    EXPECT_FALSE(stats["week"].Has("clans"));
}

TEST(Scores, ABoardFollowsTheOptionsThatItsServerStartsAgainWith)
{
    TestBackend server;
    const auto ann = server.NewPlayer();
    // Every round first asks for the boards under the old options and then changes only the
    // options. A board kept from before the change would still show the former country.
    for (const char* country : {"de", "fr", "it"}) {
        ASSERT_TRUE(server.Post(ann, "/statistics/setScore")["stats"]["allTime"].Has("clans"));
        server.Server().PatchDocument(
            Json::Parse(fmt::format(R"({{"location": {{"country_code": "{}"}}}})", country)).value());
        const Value allTime = server.Post(ann, "/statistics/setScore")["stats"]["allTime"];
        EXPECT_EQ(allTime["world"]["leaderBoard"].Items().front()["countryCode"], country);
    }
    server.Server().PatchDocument(Json::Parse(R"({"server": {"clans": []}})").value());
    EXPECT_FALSE(server.Post(ann, "/statistics/setScore")["stats"]["allTime"].Has("clans"));
}

TEST(Scores, APlayerBelowTheBestHundredGetsHisRowWithItsTruePlace)
{
    TestBackend server(OPTIONS);
    const auto last = server.NewPlayer();
    // Asking once puts the player among the ranked before the others are written over his head.
    server.Post(last, "/statistics/setScore");
    {
        // The block closes this connection before the server is asked again.
        backend::Database db(server.DatabaseFile());
        // The others score from 1000 to 1104, all of them ahead of the player who was there first.
        for (int other = 0; other < 105; ++other) {
            const int64_t id = db.Insert("INSERT INTO players (created) VALUES (0)");
            db.Run("INSERT INTO ranked_players VALUES (?, 'Other', ?, 0, NULL, '', 0)", id, 1000 + other);
        }
    }
    const Value board = Board(server, last, "allTime");
    // The best hundred and the caller's own row after them make 101. With 105 players ahead of him
    // his place is 106, not the 101 that his position in the list would suggest.
    ASSERT_EQ(board.Count(), 101);
    EXPECT_EQ(board.Items()[100]["id"], last.id);
    EXPECT_EQ(board.Items()[100]["place"], 106);
    EXPECT_EQ(board.Items()[0]["score"], 1104);
}

namespace {

/// The buckets of a key at each level that keeps a count of it, as `Boards::SHIFTS` and `Boards::SPARSE_LEVEL` lay
/// them out: the level, the first key of the bucket above, and the bucket.
std::vector<std::array<int64_t, 3>> LevelsOf(int64_t key)
{
    using backend::Boards;
    // Worked out here from the constants alone, apart from the code that keeps the counts, so that
    // the two can be held against each other.
    std::vector<std::array<int64_t, 3>> buckets;
    for (int level = 1; level <= Boards::LEVELS; ++level) {
        const int shift = Boards::SHIFTS[level - 1];
        // The level above begins at the next shift. The last level has none above it, and 64
        // stands for the whole key.
        const int above = level < Boards::LEVELS ? Boards::SHIFTS[level] : 64;
        // A mask of the bits that tell a bucket from its siblings under the same parent. With
        // shifts of 8 and 16, for example, it is 255, for 256 siblings.
        const int64_t siblings = (int64_t{1} << (above - shift)) - 1;
        // At the sparse level the last sibling, whose bits are all ones, has no row. Ids are
        // stored in the key counted down from 4294967295, as the script of the seven-level test
        // writes them, so a small id has ones in its upper bits, and the commonest ids would all
        // fall into that one bucket.
        if (level != Boards::SPARSE_LEVEL || ((key >> shift) & siblings) != siblings)
            buckets.push_back({level, above < 64 ? key >> above << above : 0, key >> shift});
    }
    return buckets;
}

/// The rows of `board_counts`: the board, the week, the parent, the level and the bucket, and its players.
using BoardCounts = std::map<std::tuple<std::string, int64_t, int64_t, int64_t, int64_t>, int64_t>;

/// The counts as `LevelsOf` makes them from the rows: every ranked player, and the earners of the week counted.
BoardCounts CountsOfTheRows(backend::Database& db)
{
    BoardCounts counts;
    // Adds one player to every bucket that his key falls into, level by level. The map starts a
    // bucket at 0 when it is first met.
    const auto count = [&](const char* board, int64_t week, int64_t key) {
        for (const auto& [level, parent, bucket] : LevelsOf(key))
            ++counts[{board, week, parent, level, bucket}];
    };
    // The two boards that belong to no week are filed under week 0. `ids` uses the same key with a
    // score of 0, so it orders the ranked players by id alone.
    for (const backend::SqlRow& row : db.Rows("SELECT player, experience FROM ranked_players")) {
        count("experience", 0, backend::Boards::Key(row.Int("experience"), row.Int("player")));
        count("ids", 0, backend::Boards::Key(0, row.Int("player")));
    }
    // Rows of a week that is not listed in `board_weeks` have no counts, and neither have rows
    // whose points are 0 or less.
    for (const backend::SqlRow& row : db.Rows("SELECT week, player, points FROM weekly_scores WHERE points > 0 AND "
                                              "week IN (SELECT week FROM board_weeks)")) {
        count("points", row.Int("week"), backend::Boards::Key(row.Int("points"), row.Int("player")));
        count("earners", row.Int("week"), backend::Boards::Key(0, row.Int("player")));
    }
    return counts;
}

/// The counts as the database keeps them.
BoardCounts CountsKept(backend::Database& db)
{
    BoardCounts counts;
    // Rows are taken as they are, even with 0 players. As the counts made from the rows never hold
    // a 0, an emptied bucket left behind makes the two maps differ.
    for (const backend::SqlRow& row : db.Rows("SELECT * FROM board_counts"))
        counts[{row.Text("board"), row.Int("week"), row.Int("parent"), row.Int("level"), row.Int("bucket")}] =
            row.Int("players");
    return counts;
}

} // namespace

TEST(Scores, TheCountsHoldEachRowInTheBucketsOfTheKeyThatAPlaceLooksFor)
{
    TestBackend server;
    const int64_t week = backend::WeekStart(TestBackend::UnixNow());
    backend::Database db(server.DatabaseFile());
    backend::Boards::WeekAhead(db, week, 1, 0); // Counts this week from here on.
    // Reads the buckets in the order of their levels, which is the order `LevelsOf` gives, so the
    // two lists can be compared directly. The cases run one at a time, so each bucket must hold
    // exactly one player.
    const auto bucketsOf = [&](const char* board) {
        std::vector<std::array<int64_t, 3>> buckets;
        for (const backend::SqlRow& row : db.Rows("SELECT level, parent, bucket, players FROM board_counts "
                                                  "WHERE board = ? AND players <> 0 ORDER BY level",
                                                  board)) {
            EXPECT_EQ(row.Int("players"), 1) << board;
            buckets.push_back({row.Int("level"), row.Int("parent"), row.Int("bucket")});
        }
        return buckets;
    };
    // The values sit at the edges where a key moves to another bucket: ids on both sides of
    // 65,536, a number with different bytes throughout, and the highest score and id, alone and
    // together.
    const struct {
        int64_t score;
        int64_t player;
    } cases[] = {
        {0, 2},
        {1, 2},
        {255, 256},
        {1000, 65535},
        {1000, 65536},
        {0x0102'0304, 0x0506'0708},
        {backend::Boards::HIGHEST_SCORE, 3},
        {7, backend::Boards::HIGHEST_ID},
        {backend::Boards::HIGHEST_SCORE, backend::Boards::HIGHEST_ID},
    };
    for (const auto& [score, player] : cases) {
        db.Run("INSERT INTO players (id, created) VALUES (?, 0)", player);
        db.Run("INSERT INTO ranked_players VALUES (?, 'Keyed', ?, 0, NULL, '', 0)", player, score);
        // One point more than the score, because a row with 0 points is not counted and the cases
        // with a score of 0 would leave no bucket to look at.
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week, player, score + 1);
        const std::string why = fmt::format("a score of {} and the id {}", score, player);
        EXPECT_EQ(bucketsOf("experience"), LevelsOf(backend::Boards::Key(score, player))) << why;
        EXPECT_EQ(bucketsOf("ids"), LevelsOf(backend::Boards::Key(0, player))) << why;
        EXPECT_EQ(bucketsOf("points"), LevelsOf(backend::Boards::Key(score + 1, player))) << why;
        EXPECT_EQ(bucketsOf("earners"), LevelsOf(backend::Boards::Key(0, player))) << why;
        // Id 65,535 is the highest that the sparse level leaves out, so its key is counted at one
        // level fewer than that of 65,536.
        EXPECT_EQ(std::ssize(LevelsOf(backend::Boards::Key(score, player))),
                  player < 65536 ? backend::Boards::LEVELS - 1 : backend::Boards::LEVELS)
            << why << ": the sparse level leaves out the lowest ids alone";
        // Taking the rows out again leaves the tables empty for the next case, and shows that
        // removal undoes the counts at every level.
        db.Run("DELETE FROM weekly_scores WHERE player = ?", player);
        db.Run("DELETE FROM ranked_players WHERE player = ?", player);
        db.Run("DELETE FROM players WHERE id = ?", player);
        EXPECT_EQ(db.Count("SELECT COUNT(*) FROM board_counts"), 0) << why << ", taken out: no bucket left at 0";
    }
}

TEST(Scores, APlaceFromTheKeptCountsIsThePlaceThatCountingTheRowsGives)
{
    TestBackend server;
    constexpr int PLAYERS = 120;
    // A fixed seed, so that a failure comes back on the next run with the same changes.
    std::mt19937 chance(56);
    // Both ends are included.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance); };
    // A number whose bytes are each 0, 1 or the highest below `top` in the highest byte, so that keys share buckets at
    // some levels and part at others: every level of the counts is met.
    const auto spread = [&](int64_t top) {
        // Builds the number byte by byte, from the lowest up. Picks of 1, 2, 0 and 1, for
        // instance, give the bytes 1, 255, 0 and 1, which is 0x0100FF01. A `top` of 0x7E keeps the
        // result within 31 bits.
        int64_t number = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const int64_t highest = byte == 3 ? top : 255;
            number |= std::array{int64_t{0}, int64_t{1}, highest}[pick(0, 2)] << 8 * byte;
        }
        return number;
    };
    // Few scores among most players, so that many tie.
    const auto score = [&] { return pick(0, 2) == 0 ? spread(0x7E) : pick(0, 20); };
    // A step that crosses into another bucket of one of the levels now and then.
    const auto step = [&](int high) { return int64_t{pick(0, high)} << 8 * pick(0, 2); };
    // Players and points kept by an older server reach the counts when the tables change. Half their ids lie
    // together, so that many share their bucket of 256, some of them just below 65,536, where the sparse level's last
    // bucket ends; the older server's own player has the id 1.
    const int64_t week = backend::WeekStart(TestBackend::UnixNow());
    // Holds every id once, ranked or not, so that later changes can also pick players who have no
    // row on a board yet.
    std::vector<int64_t> ids;
    // The sum of all points written, to be compared after the upgrade, so that no row of points is
    // lost or doubled on the way.
    int64_t keptPoints = 0;
    server.RestartOverFirstTables(1, [&](backend::Database& db) {
        for (int player = 0; player < PLAYERS; ++player) {
            // Three kinds of ids: every fourth player lies between 65,402 and 65,518, another
            // fourth between 2 and 118, and the odd ones are spread over the whole range. The odd
            // ones start at 121 or less, so their loop always draws at least once, and goes on
            // until the number is above 121 and not yet taken.
            int64_t id = player % 4 == 2 ? 65'400 + player : player + 2;
            while (player % 2 == 1 && (id <= PLAYERS + 1 || std::ranges::find(ids, id) != ids.end()))
                id = spread(0xFF);
            ids.push_back(id);
            db.Run("INSERT INTO players (id, created) VALUES (?, 0)", id);
            // A third of the players stay unranked, so that points without a ranked row occur as
            // well.
            if (player % 3 != 0)
                db.Run("INSERT INTO ranked_players VALUES (?, 'Kept', ?, 0, NULL, '', 0)", ids.back(), score());
            // Every fourth player has points, by turns in this week and in the last one. They are
            // at least 1, so each such row is one of an earner.
            if (player % 4 == 0) {
                const int64_t points = score() + 1;
                db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", player % 8 == 0 ? week : week - backend::WEEK, id,
                       points);
                keptPoints += points;
            }
        }
    });
    backend::Database db(server.DatabaseFile());
    EXPECT_EQ(db.Count("SELECT SUM(points) FROM weekly_scores"), keptPoints);
    // At every level some bucket of the level above holds two or more of its buckets, so that a place meets siblings
    // at each.
    const auto expectEveryLevelMet = [&](const char* board) {
        // More buckets than parents at a level means that some parent has at least two of them.
        // Without such siblings a wrong sum over them could never show.
        const std::vector<backend::SqlRow> levels =
            db.Rows("SELECT level, COUNT(*) AS buckets, COUNT(DISTINCT parent) AS parents FROM board_counts "
                    "WHERE board = ? AND players > 0 GROUP BY level ORDER BY level",
                    board);
        ASSERT_EQ(std::ssize(levels), backend::Boards::LEVELS) << board;
        for (const backend::SqlRow& level : levels)
            EXPECT_GT(level.Int("buckets"), level.Int("parents"))
                << board << ": the keys part at level " << level.Int("level");
    };
    expectEveryLevelMet("experience");

    // Makes one random change out of those the tables can meet. Many do nothing, such as deleting
    // a row that is not there, and the counts must stand still then.
    const auto change = [&] {
        const int64_t id = ids[pick(0, PLAYERS - 1)];
        // The numbers run from 0 to 7; 6 and below have cases of their own, and 7 falls to the
        // default.
        switch (pick(0, 7)) {
        case 0:
            db.Run("INSERT INTO ranked_players VALUES (?, 'New', ?, 0, NULL, '', 0) ON CONFLICT (player) DO UPDATE "
                   "SET experience = excluded.experience",
                   id, score());
            break;
        case 1:
            db.Run("DELETE FROM ranked_players WHERE player = ?", id);
            break;
        // The step may be 0, and then only the nick changes while the key stays in all its
        // buckets.
        case 2:
            db.Run("UPDATE ranked_players SET experience = experience + ?, nick = 'Moved' WHERE player = ?", step(3),
                   id);
            break;
        // Two numbers share this case, so earning happens twice as often as the other changes. One
        // time in four the points go to last week, whose rows must not disturb the counts of this
        // one.
        case 3:
        case 4:
            db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?) ON CONFLICT (week, player) DO UPDATE SET "
                   "points = points + excluded.points",
                   pick(0, 3) == 0 ? week - backend::WEEK : week, id, 1 + step(3));
            break;
        // Sets points outright, down to 0 and -1 as well, so a player can stop being an earner
        // while his row remains.
        case 5:
            db.Run("UPDATE weekly_scores SET points = ? WHERE week = ? AND player = ?",
                   pick(0, 3) == 0 ? spread(0x7E) : pick(-1, 3), week, id);
            break;
        case 6:
            db.Run("DELETE FROM weekly_scores WHERE week = ? AND player = ?", week, id);
            break;
        // `OR IGNORE` leaves the row alone when the chosen id is ranked already, since a player
        // has one row at most.
        default:
            // A ranked player's id moves to a player who is not ranked.
            db.Run("UPDATE OR IGNORE ranked_players SET player = ? WHERE player = ?", ids[pick(0, PLAYERS - 1)], id);
        }
    };
    // Checks the tables first and then every ranked player's place, so a wrong count is told apart
    // from a wrong reading of right counts.
    const auto expectExact = [&](const char* when) {
        // Every count is the one that its rows make, and a bucket that empties is forgotten, so the counts hold no
        // more rows than the players have buckets.
        EXPECT_EQ(CountsKept(db), CountsOfTheRows(db)) << when;
        // The outer join keeps players without a row of points this week and gives them 0.
        for (const backend::SqlRow& row :
             db.Rows("SELECT ranked_players.player, experience, COALESCE(points, 0) AS points FROM ranked_players "
                     "LEFT JOIN weekly_scores ON weekly_scores.player = ranked_players.player AND week = ?",
                     week)) {
            const int64_t id = row.Int("player");
            const int64_t experience = row.Int("experience");
            // Ahead are those with more experience, and among equals those with a lower id. The
            // same order is counted from the rows.
            EXPECT_EQ(backend::Boards::AllTimeAhead(db, id, experience),
                      db.Count("SELECT COUNT(*) FROM ranked_players WHERE experience > ?1 OR (experience = ?1 AND "
                               "player < ?2)",
                               experience, id))
                << when << ", player " << id;
            // Points of 0 or less choose the second way of counting below, where the player stands
            // behind all earners.
            const int64_t points = row.Int("points");
            EXPECT_EQ(backend::Boards::WeekAhead(db, week, id, points),
                      points > 0 ? db.Count("SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > 0 AND "
                                            "(points > ?2 OR (points = ?2 AND player < ?3))",
                                            week, points, id)
                                 // Behind every earner, and by id among the ranked who did not earn.
                                 : db.Count("SELECT (SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND "
                                            "points > 0) + (SELECT COUNT(*) FROM ranked_players WHERE player < ?2) - "
                                            "(SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND player < ?2 AND "
                                            "points > 0)",
                                            week, id))
                << when << ", player " << id << " with " << points << " points";
        }
    };

    expectExact("as the older server left them");
    // Each round makes 40 changes that stay and 20 that do not: 320 and 160 over the eight rounds.
    for (int round = 0; round < 8; ++round) {
        for (int step = 0; step < 40; ++step)
            change();
        expectExact("after changes");
        {
            // Never committed, so the end of the block rolls its changes back. The counts must go
            // back together with the rows that they count.
            backend::Transaction undone(db);
            for (int step = 0; step < 20; ++step)
                change();
        }
        expectExact("after changes that were undone");
    }
    // Asked of `points` only now, since the few rows of the older server do not part at every
    // level; the changes since have spread them.
    expectEveryLevelMet("points");
    // Points of one of the first ids that fall to a sixteenth leave his bucket of each level, for players further on
    // who tied with him before and after.
    for (const int64_t far : {1000, 1001}) {
        // Neither 1000 nor 1001 can be among the ids above: they lie beyond the low group, and
        // `spread` never gives a second byte of 3.
        db.Run("INSERT INTO players (id, created) VALUES (?, 0)", far);
        db.Run("INSERT INTO ranked_players VALUES (?, 'Far', 0, 0, NULL, '', 0)", far);
    }
    // The first id is 2. Its player started unranked but may have been ranked by a random change,
    // so a conflict is no error here.
    db.Run("INSERT INTO ranked_players VALUES (?, 'Falling', 0, 0, NULL, '', 0) ON CONFLICT (player) DO NOTHING",
           ids.front());
    // Player 2 and player 1000 tie at 31 points, while 1001 has 1. After the fall to 1 below,
    // player 2 is no longer ahead of 1000 but still ahead of 1001, now by his lower id in a tie.
    db.Run("INSERT INTO weekly_scores VALUES (?1, ?2, 31), (?1, 1000, 31), (?1, 1001, 1) ON CONFLICT (week, player) "
           "DO UPDATE SET points = excluded.points",
           week, ids.front());
    db.Run("UPDATE weekly_scores SET points = 1 WHERE week = ? AND player = ?", week, ids.front());
    expectExact("after points that fell");
    // The week's counts follow one week at a time; going back to one counts it afresh.
    backend::Boards::WeekAhead(db, week - backend::WEEK, ids.front(), 0);
    // Made while last week is the one counted, so a change to this week's points happens without
    // counts to follow it.
    change();
    // The counts compared first are still those of last week, since `CountsOfTheRows` takes its
    // weeks from `board_weeks`. The places asked for after that turn them back to this week.
    expectExact("back in this week");
    // A score beyond the keys' bits is still placed right, by counting the rows.
    db.Run("UPDATE ranked_players SET experience = -5 WHERE player = (SELECT MAX(player) FROM ranked_players)");
    // The key gives the score 32 bits, and 1 << 40 needs 41. The score above is below 0, the other
    // way out of the range.
    db.Run("UPDATE ranked_players SET experience = 1 << 40 WHERE player = (SELECT MIN(player) FROM ranked_players)");
    expectExact("with scores beyond the keys");
}

TEST(Scores, AStoreWhoseEmptiedBucketsWereKeptAtZeroForgetsThemAndPlacesAlike)
{
    TestBackend server;
    // The server must not run while its file is turned back into an older one: the upgrade that is
    // tested happens when it starts.
    server.Server().Stop();
    constexpr int PLAYERS = 40;
    {
        // As the server before kept its counts: a bucket that emptied kept its row at 0.
        backend::Database db(server.DatabaseFile());
        // Without this trigger an emptied bucket stays in the table with 0 players.
        db.RunScript("DROP TRIGGER board_counts_emptied");
        // One version below the step under test, so that the next start takes exactly that step
        // and those after it.
        db.SetSchemaVersion(static_cast<int>(backend::TableVersion::EmptyBucketsForgotten) - 1);
        for (int player = 2; player < 2 + PLAYERS; ++player) {
            db.Run("INSERT INTO players (id, created) VALUES (?, 0)", player);
            db.Run("INSERT INTO ranked_players VALUES (?, 'Kept', ?, 0, NULL, '', 0)", player, player * 100);
        }
        // Moves every third player away from his bucket; number 3, for example, goes from 300 to
        // 2103. The buckets left empty are the rows at 0 that the test needs.
        db.Run("UPDATE ranked_players SET experience = experience * 7 + 3 WHERE player % 3 = 0");
        // Guards the setup: if no row stood at 0 before the upgrade, finding none after it would
        // prove nothing.
        ASSERT_GT(db.Count("SELECT COUNT(*) FROM board_counts WHERE players = 0"), 0);
    }
    server.Server().Start();
    backend::Database db(server.DatabaseFile());
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM board_counts WHERE players = 0"), 0) << "when the tables change";
    // Shows that the upgrade has also put the rule back for later moves, not just swept the table
    // once.
    db.Run("UPDATE ranked_players SET experience = experience + 5000 WHERE player % 4 = 0");
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM board_counts WHERE players = 0"), 0) << "after the next moves";
    for (const backend::SqlRow& row : db.Rows("SELECT player, experience FROM ranked_players"))
        EXPECT_EQ(backend::Boards::AllTimeAhead(db, row.Int("player"), row.Int("experience")),
                  db.Count("SELECT COUNT(*) FROM ranked_players WHERE experience > ?1 OR (experience = ?1 AND "
                           "player < ?2)",
                           row.Int("experience"), row.Int("player")))
            << "player " << row.Int("player");
}

TEST(Scores, AStoreCountedBySevenEvenLevelsIsCountedAgainAndPlacesAlike)
{
    TestBackend server;
    server.Server().Stop();
    const int64_t week = backend::WeekStart(TestBackend::UnixNow());
    {
        // As the server before kept its counts: the week counted, and every level of 8 bits from the first to the
        // seventh. Many players tie, some with ids far beyond 65,535; some earned nothing this week, some earned in
        // the last one, which no board counts.
        backend::Database db(server.DatabaseFile());
        for (int index = 0; index < 300; ++index) {
            // Two thirds of the ids are 301 or less, and the rest run from 70,000 to 11,953,861.
            // Both sides of the sparse level's limit are therefore filled.
            const int64_t id = index % 3 == 0 ? 70'000 + index * 40'013 : index + 2;
            db.Run("INSERT INTO players (id, created) VALUES (?, 0)", id);
            // Only four scores, 0, 700, 1400 and 2100, so 75 players share each and their order
            // rests on the ids.
            db.Run("INSERT INTO ranked_players VALUES (?, 'Kept', ?, 0, NULL, '', 0)", id, index % 4 * 700);
            // A fifth of these rows hold 0 points and so belong to no earner. Half the players get
            // no row for this week at all.
            if (index % 2 == 0)
                db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week, id, index % 5);
            else if (index % 3 == 1)
                db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week - backend::WEEK, id, index % 7 + 1);
        }
        // The present tables have counted the rows while they were put in, so those counts are
        // cleared before the older ones take their place.
        db.Run("DELETE FROM board_counts");
        // Marks the week as counted before the script runs, since the script takes its weeks from
        // this table.
        db.Run("INSERT INTO board_weeks VALUES (?)", week);
        // Writes the old layout: each key is repeated for the levels 1 to 7, its bucket being the
        // key without its lowest 8 bits per level, and its parent the key with one more group of 8
        // bits set to 0. At level 7 that is a shift by 64, which SQLite answers with 0. The 5 in
        // the grouping is the fifth column, the bucket.
        db.RunScript(R"(
            INSERT INTO board_counts (board, week, parent, level, bucket, players)
                SELECT board, week, board_key >> 8 * (value + 1) << 8 * (value + 1), value,
                    board_key >> 8 * value, COUNT(*)
                FROM (SELECT 'experience' AS board, 0 AS week, experience << 32 | 4294967295 - player AS board_key
                        FROM ranked_players
                    UNION ALL SELECT 'ids', 0, 4294967295 - player FROM ranked_players
                    UNION ALL SELECT 'points', week, points << 32 | 4294967295 - player FROM weekly_scores
                        WHERE week IN (SELECT week FROM board_weeks) AND points > 0
                    UNION ALL SELECT 'earners', week, 4294967295 - player FROM weekly_scores
                        WHERE week IN (SELECT week FROM board_weeks) AND points > 0),
                json_each('[1,2,3,4,5,6,7]') GROUP BY board, week, value, 5;
        )");
        // Level 7 holds the top byte of the score, which is 0 for every score here. Each of the
        // four boards therefore has one bucket there, which confirms that the old layout was
        // really written.
        ASSERT_EQ(db.Count("SELECT COUNT(*) FROM board_counts WHERE level = 7"), 4);
        db.SetSchemaVersion(static_cast<int>(backend::TableVersion::BoardLevelsUnderTheScore) - 1);
    }
    server.Server().Start();
    backend::Database db(server.DatabaseFile());
    // A lost week would make both sides of the next comparison leave out its points, and they
    // would still agree; so the week is checked by itself.
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM board_weeks WHERE week = ?", week), 1) << "the week counted is kept";
    EXPECT_EQ(CountsKept(db), CountsOfTheRows(db)) << "when the tables change";
    // The three statements change many rows each, move points up and take earners out, to show
    // that the counts go on following after the upgrade.
    db.Run("UPDATE ranked_players SET experience = experience + 300 WHERE player % 7 = 0");
    db.Run("UPDATE weekly_scores SET points = points * 9 WHERE player % 5 = 0");
    db.Run("DELETE FROM weekly_scores WHERE player % 11 = 0");
    EXPECT_EQ(CountsKept(db), CountsOfTheRows(db)) << "after the next moves";
    for (const backend::SqlRow& row :
         db.Rows("SELECT ranked_players.player, experience, COALESCE(points, 0) AS points FROM ranked_players "
                 "LEFT JOIN weekly_scores ON weekly_scores.player = ranked_players.player AND week = ?",
                 week)) {
        const int64_t id = row.Int("player");
        EXPECT_EQ(backend::Boards::AllTimeAhead(db, id, row.Int("experience")),
                  db.Count("SELECT COUNT(*) FROM ranked_players WHERE experience > ?1 OR (experience = ?1 AND "
                           "player < ?2)",
                           row.Int("experience"), id))
            << "player " << id;
        // Players without points this week are passed over; only the places among the earners are
        // compared here.
        if (row.Int("points") > 0)
            EXPECT_EQ(backend::Boards::WeekAhead(db, week, id, row.Int("points")),
                      db.Count("SELECT COUNT(*) FROM weekly_scores WHERE week = ?1 AND points > 0 AND (points > ?2 OR "
                               "(points = ?2 AND player < ?3))",
                               week, row.Int("points"), id))
                << "player " << id;
    }
}

TEST(Scores, APlaceCostsTheSameHoweverManyPlayersAreRanked)
{
    // Fills a server with the given number of players and returns the work that one request for
    // the boards costs. Everything else is alike between calls, so two results differ by the
    // number of players alone.
    const auto workOfABoardAmong = [](int others) {
        TestBackend server(OPTIONS);
        const auto ann = server.NewPlayer();
        server.Post(ann, "/statistics/setScore");
        {
            backend::Database db(server.DatabaseFile());
            // The rows are written in one transaction and must be committed before the block ends,
            // or they would be undone.
            backend::Transaction filling(db);
            const int64_t week = backend::WeekStart(TestBackend::UnixNow());
            for (int other = 0; other < others; ++other) {
                const int64_t id = db.Insert("INSERT INTO players (created) VALUES (0)");
                // 7919 shares no factor with 5000, so up to 5000 players all get different scores
                // from 1 to 5000, in mixed order. None is as low as Ann's 0.
                db.Run("INSERT INTO ranked_players VALUES (?, 'Other', ?, 0, NULL, '', 0)", id,
                       (other * 7919) % 5000 + 1);
                if (other % 3 == 0)
                    db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week, id, other % 50 + 1);
            }
            filling.Commit();
        }
        // Ann has no experience and no points this week: every player is ahead of her of all time, and every earner
        // this week.
        server.Post(ann, "/statistics/setScore");
        // Taken after a request that has already made the boards with the new players, so the
        // difference covers a request that finds them ready.
        const int64_t before = server.Work(ann);
        const Value stats = server.Post(ann, "/statistics/setScore")["stats"];
        // Ann's row is the last of the list: place 301 among 300 others. For the week only every
        // third has points, 100 of them, so she is 101st there.
        EXPECT_EQ(stats["allTime"]["world"]["leaderBoard"].Items().back()["place"].IntOr(0), others + 1);
        EXPECT_EQ(stats["week"]["world"]["leaderBoard"].Items().back()["place"].IntOr(0), (others + 2) / 3 + 1);
        return static_cast<double>(server.Work(ann) - before);
    };
    const double amongFew = workOfABoardAmong(300);
    const double amongMany = workOfABoardAmong(3000);
    // A place reads at most 256 buckets a level, so the work levels off as the levels fill; counting the players ahead
    // would take some ten times the work for ten times the players.
    EXPECT_LT(amongMany, 1.5 * amongFew) << "neither place counts the players ahead, nor are the boards made again";
}

TEST(Scores, TheBoardsThatEveryCallerSharesFollowEachChangeTheyShow)
{
    // Holds the time still, in milliseconds, so that no new week or minute falls into the test.
    // The case in which a VIP runs out moves it forward by hand.
    const UtcClockAt clock(TestBackend::UnixNow() * 1000);
    TestBackend server(OPTIONS);
    const auto ann = server.NewPlayer();
    const int64_t week = backend::WeekStart(TestBackend::UnixNow());
    backend::Database db(server.DatabaseFile());
    std::vector<int64_t> others;
    // More than a hundred, so some ranked players stay off the boards. Number n has 1000 + n
    // experience and 10 + n points, which puts the same player at the top of both boards.
    for (int other = 0; other < 110; ++other) {
        others.push_back(db.Insert("INSERT INTO players (created) VALUES (0)"));
        db.Run("INSERT INTO ranked_players VALUES (?, 'Other', ?, 0, NULL, '', 0)", others.back(), 1000 + other);
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week, others.back(), 10 + other);
    }
    const int64_t best = others.back();
    const int64_t last = others.front();
    // Among the week's last, and shown on no board: only his points' change can bring him on.
    const int64_t newcomer = db.Insert("INSERT INTO players (created) VALUES (0)");
    db.Run("INSERT INTO ranked_players VALUES (?, 'Newcomer', 1, 0, NULL, '', 0)", newcomer);
    db.Run("INSERT INTO weekly_scores VALUES (?, ?, 1)", week, newcomer);
    constexpr int64_t WEEK_SECONDS = 7 * 24 * 3600;
    const auto first = [&](const char* time) { return Board(server, ann, time).Items().front(); };
    // Finds a clan's row on the board by its id, or gives an empty value, whose score equals none
    // of the expected ones.
    const auto clan = [&](const char* time, int id) {
        const Value answer = server.Post(ann, "/statistics/setScore");
        for (const Value& row : answer["stats"][time]["clans"]["leaderBoard"].Items()) {
            if (row["id"] == id)
                return row;
        }
        return Value();
    };
    const int64_t seen = TestBackend::UnixNow() - 900;
    const int64_t vipUntil = TestBackend::UnixNow() + 3600;
    // The cases run in this order on one server, and many build on the ones before: the player
    // raised to the top, for example, is the one who is later taken out. A case put elsewhere may
    // need other expectations.
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shown;
    } cases[] = {
        {"the best player's nick", [&] { db.Run("UPDATE ranked_players SET nick = 'Renamed' WHERE player = ?", best); },
         [&] { return first("allTime")["nickName"] == "Renamed" && first("week")["nickName"] == "Renamed"; }},
        {"the best player is seen",
         [&] {
             // The player has never sent a request, so there may be no row to update yet; the case
             // after this one changes the row that is then there.
             db.Run("INSERT INTO last_requests VALUES (?, ?) ON CONFLICT (player) DO UPDATE SET time = excluded.time",
                    best, seen);
         },
         [&] { return first("allTime")["lastActiveTime"] == seen; }},
        {"the best player is seen again",
         [&] { db.Run("UPDATE last_requests SET time = ? WHERE player = ?", seen + 60, best); },
         [&] { return first("week")["lastActiveTime"] == seen + 60; }},
        {"the best player becomes a VIP",
         [&] { db.Run("UPDATE ranked_players SET vip_until = ? WHERE player = ?", vipUntil, best); },
         [&] { return first("allTime")["isVip"] == true; }},
        {"the best player's VIP runs out", [&] { clock.MoveTo(vipUntil * 1000); },
         [&] { return first("allTime")["isVip"] == false && first("week")["isVip"] == false; }},
        {"the last player rises to the top of all time",
         [&] { db.Run("UPDATE ranked_players SET experience = 9000 WHERE player = ?", last); },
         [&] { return first("allTime")["id"] == last && first("allTime")["score"] == 9000; }},
        {"the last player earns most this week",
         [&] { db.Run("UPDATE weekly_scores SET points = 900 WHERE week = ? AND player = ?", week, last); },
         [&] { return first("week")["id"] == last && first("week")["score"] == 900; }},
        // Each write of a week's row is told by the row as it was, as it is, or both.
        {"a player whom no board shows earns most this week",
         [&] { db.Run("UPDATE weekly_scores SET points = 5000 WHERE week = ? AND player = ?", week, newcomer); },
         [&] { return first("week")["id"] == newcomer; }},
        {"a player whom only the week's board shows is renamed",
         [&] { db.Run("UPDATE ranked_players SET nick = 'Earner' WHERE player = ?", newcomer); },
         [&] { return first("week")["nickName"] == "Earner"; }},
        {"the best earner's points are put in the week before",
         [&] {
             // Takes the row out of this week without deleting it. It also leaves the week free
             // for the fresh row that a later case inserts for the same player.
             db.Run("UPDATE weekly_scores SET week = ? WHERE week = ? AND player = ?", week - WEEK_SECONDS, week,
                    newcomer);
         },
         [&] { return first("week")["id"] == last; }},
        {"a player whom no board shows earns most this week at once",
         [&] { db.Run("INSERT INTO weekly_scores VALUES (?, ?, 6000)", week, newcomer); },
         [&] { return first("week")["id"] == newcomer && first("week")["score"] == 6000; }},
        {"the best earner's points of the week are struck out",
         [&] { db.Run("DELETE FROM weekly_scores WHERE week = ? AND player = ?", week, newcomer); },
         [&] { return first("week")["id"] == last; }},
        {"a player joins a clan",
         [&] {
             // Number 5 has 1005 experience and 15 points, and as the clan's only member he gives
             // it exactly these scores.
             db.Run("UPDATE ranked_players SET clan = 2, clan_info = '{\"id\": 2}' WHERE player = ?", others[5]);
             db.Run("INSERT INTO clan_members VALUES (?, 2)", others[5]);
         },
         [&] { return clan("allTime", 2)["score"] == 1005 && clan("week", 2)["score"] == 15; }},
        {"the clan's member earns",
         [&] { db.Run("UPDATE weekly_scores SET points = points + 1 WHERE week = ? AND player = ?", week, others[5]); },
         [&] { return clan("week", 2)["score"] == 16; }},
        {"the player at the top goes", [&] { db.Run("DELETE FROM ranked_players WHERE player = ?", last); },
         [&] { return first("allTime")["id"] == best; }},
        // He still holds his week's points among the best hundred, where no board shows him: the last row shown lies
        // below the hundredth, and only its being shown tells its change.
        {"the last earner shown this week falls off",
         [&] { db.Run("UPDATE weekly_scores SET points = 1 WHERE week = ? AND player = ?", week, others[10]); },
         [&] {
             // Before the change the hundredth row, at index 99, is number 10 with 20 points. He
             // drops to 1 point, and number 9 moves up into his row.
             const Value board = Board(server, ann, "week");
             return board.Count() > 99 && board.Items()[99]["id"] == others[9];
         }},
    };
    for (const auto& [change, make, shown] : cases) {
        // The boards have to be made before the change. If they were first made after it, they
        // would show it even if the server never noticed changes.
        Board(server, ann, "allTime");
        make();
        EXPECT_TRUE(shown()) << change << ": " << Json::Write(Board(server, ann, "allTime").Items().front());
    }
}

TEST(Scores, BoardsMadeByARefusedRequestAreMadeAgainAndFollowThePlayersTheyShow)
{
    // A bare service instead of a `TestBackend`, because the test passes in a handler of its own
    // through `Serve`.
    const ::TemporaryFolder folder;
    backend::Service service{folder / "server.sqlite", backend::GameServerSettings::FromConfig("").document};
    const Value opened = Json::Parse(service.Answer("/options/load", WebForm().Add("device", ""))).value();
    // Returns the top row of all time as the caller sees it. It goes through an ordinary request
    // with the token from the opening.
    const auto first = [&] {
        const Value answer =
            Json::Parse(service.Answer("/statistics/setScore", WebForm().Add("token", opened["token"].AsText())))
                .value();
        return answer["stats"]["allTime"]["world"]["leaderBoard"].Items().front();
    };
    // The caller is shown on neither board, so that his own requests tell the boards nothing.
    const int64_t week = backend::WeekStart(TestBackend::UnixNow());
    backend::Database db(folder / "server.sqlite");
    for (int other = 0; other < 110; ++other) {
        const int64_t id = db.Insert("INSERT INTO players (created) VALUES (0)");
        db.Run("INSERT INTO ranked_players VALUES (?, 'Other', ?, 0, NULL, '', 0)", id, 1000 + other);
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, 10)", week, id);
    }
    // Makes and keeps the boards before the new player exists, so no finished request has shown
    // him until the last check.
    ASSERT_EQ(first()["nickName"], "Other");
    const int64_t risen = db.Insert("INSERT INTO players (created) VALUES (0)");
    db.Run("INSERT INTO ranked_players VALUES (?, 'Risen', 5000, 0, NULL, '', 0)", risen);
    // The boards are made again with him on top, and the request is refused: it has no session.
    const backend::Page refused = service.Serve("/boards", [](backend::Call& call) {
        // Only makes the boards and answers with an empty page; the making happens within the
        // request that is then refused.
        call.boards->Stats(call);
        return backend::Page{};
    });
    // Confirms the refusal that the rest depends on. Had the request gone through, the boards with
    // the new player would simply have been kept.
    ASSERT_EQ(refused.status, 500);
    // Changes nothing but the time he was last seen. The boards notice such a write by whom they
    // show, so one that still went by the earlier list would miss him.
    db.Run("INSERT INTO last_requests VALUES (?, 1234)", risen);
    EXPECT_EQ(first()["lastActiveTime"], 1234) << "when he was seen, though no committed board showed him yet";
}

TEST(Scores, ThePlayersBoardTheFriendsListAndTheChatAgreeWhenAPlayerWasLastSeen)
{
    TestBackend server(R"({"options": {"Maps": [{"mapId": 801, "fuelRequired": 1}], "Chat": {"minAccessLevel": 0}},
                           "server": {"newProfile": {"EULA": true}}})");
    const auto ann = server.NewPlayer();
    const auto bob = server.NewPlayer();
    Fight(server, bob, 1);
    // Bob needs a message in the chat, and below a friendship that Ann has accepted, to appear in
    // all the lists compared.
    server.Post(bob, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"));
    server.Post(bob, "/player/addFriend", WebForm().Add("playerId", ann.id));
    server.Post(ann, "/player/acceptFriend", WebForm().Add("playerId", bob.id));
    // Bob went quiet ten minutes ago: every list that shows him must call him offline alike.
    const int64_t seen = TestBackend::UnixNow() - 600;
    // Written after Bob's last request, since a request of his own would set the time anew. From
    // here on only Ann asks.
    backend::Database(server.DatabaseFile()).Run("UPDATE last_requests SET time = ? WHERE player = ?", seen, bob.id);

    // Gives an empty value when Bob is not in the list, which does not equal the time expected, so
    // a missing row fails as well.
    const auto bobIn = [&](const Value& list) {
        for (const Value& row : list.Items()) {
            if (row["id"] == bob.id)
                return row["lastActiveTime"];
        }
        return Value();
    };
    for (const char* time : {"allTime", "week"})
        EXPECT_EQ(bobIn(Board(server, ann, time)), seen) << time;
    EXPECT_EQ(bobIn(server.Post(ann, "/statistics/friends")["stats"]), seen);
    EXPECT_EQ(bobIn(server.Post(ann, "/chat/getMessages")["messages"]["country"]["messages"]), seen);
}

TEST(Scores, EveryListShowsAMemberWithHisClanAndAPlayerOfNoneWithout)
{
    TestBackend server(R"({"options": {"Chat": {"minAccessLevel": 0}, "ClanSettings": {"maxMembers": 1}},
                           "server": {"newProfile": {"EULA": true, "Experience": 5000}, "startingClan": 2}})");
    // The order counts: every new player is meant for clan 2, which takes one member. Bob comes
    // first and gets the place, and Ann finds it full.
    const auto bob = server.NewPlayer();
    const auto ann = server.NewPlayer();
    server.Post(bob, "/chat/setMessage", WebForm().Add("room", "country").Add("message", "hi"));
    server.Post(bob, "/player/addFriend", WebForm().Add("playerId", ann.id));
    server.Post(ann, "/player/acceptFriend", WebForm().Add("playerId", bob.id));

    const auto in = [](const Value& list, int64_t id) {
        for (const Value& row : list.Items()) {
            if (row["id"] == id)
                return row;
        }
        return Value();
    };
    // All three lists are asked for by Ann and checked by the same lines below, so a list that
    // builds its rows differently stands out.
    const Value lists[] = {Board(server, ann, "allTime"), Board(server, ann, "week"),
                           server.Post(ann, "/statistics/friends")["stats"]};
    for (const Value& list : lists) {
        const Value shown = in(list, bob.id);
        EXPECT_EQ(shown["clan"]["id"], 2) << Json::Write(list);
        EXPECT_EQ(shown["clan"]["name"], "Marsh Wolves");
        EXPECT_EQ(shown["clan"]["membersCount"], 1);
        EXPECT_EQ(shown["nickName"], "Soldier" + std::to_string(bob.id));
        // A player of no clan has no `clan` member at all, not an empty one.
        EXPECT_FALSE(in(list, ann.id).Has("clan")) << "the clan was full when she came";
    }
    EXPECT_EQ(in(server.Post(ann, "/chat/getMessages")["messages"]["country"]["messages"], bob.id)["clan"]["id"], 2);
    EXPECT_EQ(in(Board(server, ann, "allTime"), ann.id)["score"], 5000);
    EXPECT_EQ(in(Board(server, ann, "week"), ann.id)["score"], 0) << "the week's score, not her experience";
}

TEST(Scores, AWeeksPlacesArePaidOnceAndToldInOneWholeProfile)
{
    // The list has a gap and a flaw on purpose: nothing is set for place 2, and one entry has a
    // place that is no number.
    TestBackend server(R"({"options": {"TournamentAwards": {"world": [
        {"place": 1, "name": "World", "price": {"currency": "gold", "value": 300}},
        {"place": "broken", "name": "World"},
        {"place": 10, "name": "World", "price": {"currency": "silver", "value": 500}}]}}})");
    const auto winner = server.NewPlayer();
    const auto runnerUp = server.NewPlayer();
    const auto idle = server.NewPlayer();
    // Reads the balance from a whole profile. The save carries empty data, so it brings no gold of
    // its own.
    const auto gold = [&](const TestBackend::Player& player) {
        return server
            .Post(player, "/player/save",
                  WebForm().Add("data", "{}").Add("timestamp", 1).Add("lastTimestamp", 0))["profile"]["data"]["Gold"]
            .IntOr(0);
    };
    // Each player asks once before the database is edited, since the update of `profiles` below
    // reaches only rows that exist by then.
    const int before = gold(winner);
    gold(runnerUp);
    gold(idle);
    {
        const int64_t lastWeek = backend::WeekStart(TestBackend::UnixNow()) - backend::WEEK;
        backend::Database db(server.DatabaseFile());
        // 50 points against 10 make the winner first and the runner-up second. The third player
        // has no row for that week.
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, 50)", lastWeek, winner.id);
        db.Run("INSERT INTO weekly_scores VALUES (?, ?, 10)", lastWeek, runnerUp.id);
        // The week is over for everyone who has not asked since it started.
        db.Run("UPDATE profiles SET notes = json_remove(notes, '$.weeksSettledUntil')");
    }

    const Value paid = server.Post(winner, "/statistics/setScore");
    ASSERT_TRUE(paid.Has("profile")) << "the awards come in a whole profile";
    EXPECT_EQ(paid["profile"]["data"]["Gold"], before + 300);
    EXPECT_EQ(paid["profile"]["data"]["weeklyAwards"]["world"].Items().at(0)["place"], 1);

    const Value next = server.Post(winner, "/statistics/setScore");
    EXPECT_EQ(gold(winner), before + 300) << "each week pays once";
    // The answer may hold a whole profile for some other reason, so only the awards in it are
    // ruled out.
    EXPECT_FALSE(next.Has("profile") && next["profile"]["data"]["weeklyAwards"].Has("world"));

    // The first award is for place 1 and does not reach to place 2, the next has no usable place,
    // and the third covers places up to 10: 500 silver.
    const Value second = server.Post(runnerUp, "/statistics/setScore");
    EXPECT_EQ(second["profile"]["data"]["weeklyAwards"]["world"].Items().at(0)["price"]["value"], 500)
        << "place 2 takes the first award whose place is at least 2; the broken one is passed over";
    EXPECT_FALSE(server.Post(idle, "/statistics/setScore").Has("profile")) << "no experience, no award";
}

TEST(Scores, TheTournamentEndsNextMondayAtMidnight)
{
    TestBackend server;
    const auto player = server.NewPlayer();
    const int64_t end = server.Post(player, "/tournament/info")["endTime"].LongOr(0);
    const int64_t now = TestBackend::UnixNow();
    EXPECT_GT(end, now);
    EXPECT_LE(end, now + backend::WEEK);
    // An end that is its own week's start lies exactly on the border between two weeks, the same
    // border by which the points are filed.
    EXPECT_EQ(backend::WeekStart(end), end);
    // Seconds since 1970 count days of 86,400 from midnight UTC, so no remainder means midnight
    // there, whatever the local time.
    EXPECT_EQ(end % (24 * 60 * 60), 0);
    // `std::gmtime` takes an address, so the time is copied into a variable of its type. Its
    // weekdays count from Sunday as 0.
    std::time_t at = end;
    EXPECT_EQ(std::gmtime(&at)->tm_wday, 1) << "Monday";
    // The options that a client loads at the start must name the same end as the tournament's own
    // answer.
    EXPECT_EQ(
        server.Post("/options/load", WebForm().Add("device", "scores-test"))["options"]["TournamentAwards"]["endTime"],
        end);
}
