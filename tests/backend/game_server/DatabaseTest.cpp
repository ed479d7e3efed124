#include "backend/game_server/Database.h"

#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace backend;

namespace {

/// The count of times that a log has started again, as its head holds it (big-endian, after its mark, its version and
/// its page size).
uint32_t LogCopies(const std::filesystem::path& log)
{
    std::ifstream in(log, std::ios::binary);
    unsigned char head[16] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    return static_cast<uint32_t>(head[12]) << 24 | static_cast<uint32_t>(head[13]) << 16 |
           static_cast<uint32_t>(head[14]) << 8 | head[15];
}

} // namespace

TEST(DatabaseRows, AColumnIsReadByTheNameThatTheQueryGivesItAndANameItLacksThrows)
{
    const ::TemporaryFolder folder;
    Database db(folder / "rows.sqlite");
    db.RunScript("CREATE TABLE players (id INTEGER, nick TEXT); INSERT INTO players VALUES (7, 'Ann'), (8, NULL)");

    const std::vector<SqlRow> rows = db.Rows("SELECT nick, id * 2 AS doubled, id FROM players ORDER BY id");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Text("nick"), "Ann");
    EXPECT_EQ(rows[0].Int("doubled"), 14);
    EXPECT_EQ(rows[1].Int("id"), 8) << "every row of the result knows the names";
    EXPECT_TRUE(rows[1].IsNull("nick"));
    EXPECT_THROW(rows[0].Int("player"), std::logic_error);
    EXPECT_THROW(rows[0].Int("nick"), std::bad_variant_access) << "a text is no number";

    const auto joined = db.Row("SELECT one.id, other.id, other.id AS other FROM players AS one JOIN players AS other "
                               "ON other.id = one.id + 1");
    ASSERT_TRUE(joined.has_value());
    EXPECT_THROW(joined->Int("id"), std::logic_error) << "two columns of that name";
    EXPECT_EQ(joined->Int("other"), 8);
}

TEST(DatabaseRows, ATextIsStoredAsItWasGivenWhateverHeldItAndAnEmptyOneIsNoNull)
{
    const ::TemporaryFolder folder;
    Database db(folder / "texts.sqlite");
    db.RunScript("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");

    // Each run of the one statement is given a text that is gone once it returns, as long as a profile's.
    for (const char letter : {'a', 'b'})
        db.Run("INSERT INTO notes (text) VALUES (?)", std::string(20'000, letter));
    const struct {
        const char* why;
        std::string_view text;
    } empty[] = {{"a view of nothing", std::string_view()}, {"an empty literal", ""}};
    for (const auto& [why, text] : empty)
        db.Run("INSERT INTO notes (text) VALUES (?)", text);

    const std::vector<SqlRow> rows = db.Rows("SELECT text, text IS NULL AS none FROM notes ORDER BY id");
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].Text("text"), std::string(20'000, 'a'));
    EXPECT_EQ(rows[1].Text("text"), std::string(20'000, 'b'));
    for (size_t row = 0; row < std::size(empty); ++row) {
        EXPECT_EQ(rows[2 + row].Int("none"), 0) << empty[row].why;
        EXPECT_EQ(rows[2 + row].Text("text"), "") << empty[row].why;
    }
}

TEST(DatabaseLog, ALongLogIsCopiedBackBesideTheCommitsStartsAgainAndLeavesNothingBehind)
{
    const ::TemporaryFolder folder;
    const std::filesystem::path file = folder / "log.sqlite";
    const std::filesystem::path log = folder / "log.sqlite-wal";
    constexpr int ROUNDS = 300;
    {
        Database db(file);
        db.RunScript("CREATE TABLE pages (id INTEGER PRIMARY KEY, round INTEGER, data BLOB);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                     "INSERT INTO pages SELECT i, 0, randomblob(3900) FROM n");
        const int64_t version = db.Count("PRAGMA data_version");
        // Some 100 pages a commit, 30,000 in all: a log that never started again would be 120 MB. How long it grows
        // first depends on how soon the copier's thread is given a core, so what is watched is the log's head, whose
        // count of copies goes up each time the log starts again.
        const uint32_t firstCopies = LogCopies(log);
        int round = 0;
        const auto write = [&] {
            Transaction transaction(db);
            db.Run("UPDATE pages SET round = ?, data = randomblob(3900)", ++round);
            transaction.Commit();
        };
        while (round < ROUNDS)
            write();
        // On a busy machine the copier may not have had its turn yet; a commit after it has starts the log again.
        for (int wait = 0; wait < 200 && LogCopies(log) == firstCopies; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            write();
        }
        EXPECT_NE(LogCopies(log), firstCopies) << "the log never started again";
        EXPECT_EQ(db.Count("PRAGMA data_version"), version)
            << "the copies beside the commits are no other program's change";
        EXPECT_EQ(db.Count("SELECT COUNT(*) FROM pages WHERE round = ?", round), 100);
    }
    EXPECT_FALSE(std::filesystem::exists(log)) << "the last to close copies the log back and removes it";
    Database again(file);
    EXPECT_GE(again.Count("SELECT COUNT(*) FROM pages WHERE round >= ?", ROUNDS), 100);
}

TEST(DatabaseLog, AnotherProgramsReaderLetsTheLogGrowTillItLetsGoAndItsOwnCommitIsSeen)
{
    const ::TemporaryFolder folder;
    const std::filesystem::path file = folder / "log.sqlite";
    const std::filesystem::path log = folder / "log.sqlite-wal";
    Database db(file);
    db.RunScript("CREATE TABLE pages (id INTEGER PRIMARY KEY, round INTEGER, data BLOB);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                 "INSERT INTO pages SELECT i, 0, randomblob(3900) FROM n");
    const auto writeAll = [&](int round) {
        Transaction transaction(db);
        db.Run("UPDATE pages SET round = ?, data = randomblob(3900)", round);
        transaction.Commit();
    };
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM pages", nullptr, nullptr, nullptr), SQLITE_OK);
    // 15,000 pages that nobody may copy back while the reader looks at the file as it was.
    for (int round = 1; round <= 150; ++round)
        writeAll(round);
    EXPECT_GT(std::filesystem::file_size(log), 48U << 20);
    const int64_t version = db.Count("PRAGMA data_version");
    ASSERT_EQ(sqlite3_exec(other, "COMMIT; UPDATE pages SET round = -1 WHERE id = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_NE(db.Count("PRAGMA data_version"), version) << "another program's commit is seen beside the copier";
    EXPECT_EQ(db.Count("SELECT round FROM pages WHERE id = 1"), -1);
    // Once it is all copied, the log starts again and is cut back to its limit.
    bool cut = false;
    for (int round = 151; round <= 1000 && !cut; ++round) {
        writeAll(round);
        cut = std::filesystem::file_size(log) <= 32U << 20;
    }
    EXPECT_TRUE(cut);
}

/// What another program finds of each commit, and what a copy of the files taken right after it gives, as a machine
/// that stopped then would: every commit whole, whatever its size, also one that the cache spilled into the log before
/// it wrote some of the same pages again.
TEST(DatabaseLog, AnotherProgramAndACopyOfTheFilesFindEveryCommitWhole)
{
    const struct {
        const char* why;
        Serving serving;
        int rows;   ///< Of some 4 kB each, one a page.
        int passes; ///< Over the same rows, in one transaction.
    } cases[] = {
        {"a page", Serving::ManyPlayers, 1, 1},
        {"a few pages", Serving::ManyPlayers, 8, 1},
        {"more pages than the file takes in one write", Serving::ManyPlayers, 70, 1},
        {"a cache that spills", Serving::OnePlayer, 70, 1},
        {"a cache that spills, and pages written again", Serving::OnePlayer, 70, 3},
    };
    for (const auto& [why, serving, rows, passes] : cases) {
        const ::TemporaryFolder folder;
        const std::filesystem::path file = folder / "log.sqlite";
        Database db(file, serving);
        db.RunScript("CREATE TABLE pages (id INTEGER PRIMARY KEY, round INTEGER, data BLOB);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80) "
                     "INSERT INTO pages SELECT i, 0, randomblob(3900) FROM n");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK) << why;
        const auto count = [](sqlite3* connection, const char* query) {
            sqlite3_stmt* statement = nullptr;
            int64_t found = -1;
            if (sqlite3_prepare_v2(connection, query, -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                found = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
            return found;
        };
        for (int round = 1; round <= 4; ++round) {
            Transaction transaction(db);
            for (int pass = 0; pass < passes; ++pass)
                db.Run("UPDATE pages SET round = ?, data = randomblob(3900) WHERE id <= ?", round, rows);
            transaction.Commit();
            const std::string query = fmt::format("SELECT COUNT(*) FROM pages WHERE round = {}", round);
            EXPECT_EQ(count(other, query.c_str()), rows) << why << ", round " << round;

            const ::TemporaryFolder stopped;
            for (const char* end : {"", "-wal"})
                std::filesystem::copy_file(file.string() + end, (stopped / "log.sqlite").string() + end);
            sqlite3* copy = nullptr;
            ASSERT_EQ(sqlite3_open((stopped / "log.sqlite").c_str(), &copy), SQLITE_OK) << why;
            EXPECT_EQ(count(copy, query.c_str()), rows) << why << ", round " << round << ", a copy";
            EXPECT_EQ(count(copy, "SELECT COUNT(*) FROM pages"), 80) << why;
            EXPECT_EQ(count(copy, "SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1)
                << why;
            sqlite3_close(copy);
        }
        sqlite3_close(other);
    }
}

/// A transaction that spilled its cache into the log and was undone leaves nothing of it to reach the log later: the
/// commit that another program makes in the same place afterwards is what both find.
TEST(DatabaseLog, AnUndoneTransactionThatSpilledLeavesAnotherProgramsLaterCommitWhole)
{
    const ::TemporaryFolder folder;
    const std::filesystem::path file = folder / "log.sqlite";
    Database db(file, Serving::OnePlayer);
    db.RunScript("CREATE TABLE pages (id INTEGER PRIMARY KEY, round INTEGER, data BLOB);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80) "
                 "INSERT INTO pages SELECT i, 0, randomblob(3900) FROM n;"
                 // The log starts again, so that the undoing reads nothing of it.
                 "PRAGMA wal_checkpoint(TRUNCATE)");
    {
        Transaction undone(db);
        db.Run("UPDATE pages SET round = 9, data = randomblob(3900)");
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE pages SET round = 1, data = randomblob(3900)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(db.Row("SELECT COUNT(*) AS n FROM pages WHERE round = 1")->Int("n"), 80);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM pages WHERE round = 1", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(statement, 0), 80) << "another program";
    sqlite3_finalize(statement);
    sqlite3_close(other);
}
