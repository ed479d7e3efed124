#include "backend/game_server/Database.h"

#include "backend/game_server/LogWrites.h"
#include "backend/game_server/WorkerPool.h"
#include "engine/base/Digest.h"
#include "engine/value/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace backend {

engine::Value SqlRow::Json(size_t column) const
{
    std::optional<engine::Value> value = engine::Json::Parse(Text(column));
    if (!value)
        throw DamagedDatabase(fmt::format("column {} of a row holds no JSON", column));
    return std::move(*value);
}

size_t SqlRow::Column(std::string_view name) const
{
    static const std::vector<std::string> none;
    const std::vector<std::string>& all = names ? *names : none;
    const auto found = std::ranges::find(all, name);
    if (found == all.end())
        throw std::logic_error(fmt::format("the query has no column \"{}\"", name));
    // Two tables' columns of one name, joined, would otherwise read the first whichever was meant.
    if (std::ranges::find(std::next(found), all.end(), name) != all.end())
        throw std::logic_error(fmt::format("the query has two columns \"{}\": name one with AS", name));
    return static_cast<size_t>(found - all.begin());
}

namespace {

constexpr int BUSY_MILLISECONDS = 5000;
/// The pauses between looks at a lock that another program holds, in milliseconds: short at first, since most locks
/// are let go soon, and then the last one again and again.
constexpr int BUSY_PAUSES[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
/// 64 kB of pages (a negative size counts kB): enough for the deepest index and a battle report's writes to stay in
/// the cache within a request.
constexpr const char* ONE_PLAYER_CACHE = "PRAGMA cache_size = -64";
/// The pages of log after which a server of many players copies them back into the file, off the requests' path. The
/// longer the log, the fewer the copies of a page that many commits write, and the fewer the syncs of the disk; a
/// battle writes some 26 pages, so this is a copy every 150 or so.
constexpr int CHECKPOINT_PAGES = 4000;
/// The log file is cut back to this size once it starts again, should it have grown long while a reader held it.
constexpr const char* LOG_SIZE_LIMIT = "PRAGMA journal_size_limit = 33554432";
/// The copier's passes over the log before it leaves the rest to the writer, and how few new pages that may be.
constexpr int MOST_PASSES = 8;
constexpr int LEFT_TO_THE_WRITER = 100;

/// A text is bound where it lies, for SQLite to read while the statement runs: its bindings are cleared before the
/// caller's values go.
int Bind(sqlite3_stmt* statement, int position, const SqlParameter& value)
{
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, position, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *real);
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // SQLite takes a text without its bytes for NULL.
        const char* bytes = text->data() ? text->data() : "";
        return sqlite3_bind_text64(statement, position, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

/// Makes a statement ready for its next run, and lets go of the texts that it was given.
class Released {
public:
    Released(sqlite3_stmt* statement, std::span<const SqlParameter> parameters)
        : statement(statement), heldTexts(std::ranges::any_of(parameters, [](const SqlParameter& parameter) {
              return std::holds_alternative<std::string_view>(parameter);
          }))
    {
    }
    ~Released()
    {
        sqlite3_reset(statement);
        if (heldTexts)
            sqlite3_clear_bindings(statement);
    }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    sqlite3_stmt* statement;
    bool heldTexts;
};

SqlValue ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

/// Settings of the whole library, made before its first connection. SQLite would count the memory that it holds, under
/// a lock that every allocation of every connection takes, for a figure that nothing here asks for.
void ConfigureLibrary()
{
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

/// SQLite would create the file readable by all; its journals take the rights of the file.
void CreatePrivately(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        close(descriptor);
}

/// `sha512(text)` in SQL, so that a later version of the tables can turn a secret kept in the clear into its digest.
void Sha512Of(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text)
        return sqlite3_result_null(context);
    const std::string digest =
        engine::Digest::Sha512(std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(arguments[0]))));
    sqlite3_result_text(context, digest.data(), static_cast<int>(digest.size()), SQLITE_TRANSIENT);
}

/// Waits for another program's lock for up to `BUSY_MILLISECONDS`, as SQLite's own timeout does, but first tells the
/// worker pool that this request waits long, so that the requests behind it are not held up with it.
int WaitForLock(void*, int looks)
{
    if (looks == 0)
        WorkerPool::WaitsLong();
    const int steps = static_cast<int>(std::size(BUSY_PAUSES));
    int waited = 0;
    for (int look = 0; look < looks; ++look)
        waited += BUSY_PAUSES[std::min(look, steps - 1)];
    if (waited >= BUSY_MILLISECONDS)
        return 0;
    sqlite3_sleep(std::min(BUSY_PAUSES[std::min(looks, steps - 1)], BUSY_MILLISECONDS - waited));
    return 1;
}

} // namespace

/// Copies the log back into the file on its own connection, so that a commit only appends to the log. SQLite would
/// copy inside the commit that passes its bound, and that request would wait for every page and two syncs of the disk.
/// Here the bulk is copied beside the requests, and then the writing connection copies the few pages that came
/// meanwhile, after a commit: with nothing left to copy, its next commit starts the log again from its beginning, so
/// that the log never grows without bound. Holding the writers off to copy the rest from here would make every
/// request that comes meanwhile wait for the lock.
class Database::Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file)
    {
        // Once opened, only the copier's thread uses this connection till it is closed, so SQLite need not lock it.
        if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            JoiningLogWrites()) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(connection);
            sqlite3_close(connection);
            throw std::runtime_error(message);
        }
        // A connection learns that the file keeps a log only once it reads it; till then it has none to copy.
        if (sqlite3_exec(connection, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(connection);
            sqlite3_close(connection);
            throw std::runtime_error(message);
        }
        thread = std::thread([this] { Run(); });
    }

    ~Checkpointer()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        woken.notify_one();
        thread.join();
        sqlite3_close(connection);
    }

    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Told by the writing connection after each of its commits, with the pages that its log holds.
    void Committed(sqlite3* writer, int pages)
    {
        if (pages < CHECKPOINT_PAGES)
            return;
        State idle = State::Idle;
        if (state.compare_exchange_strong(idle, State::Copying)) {
            {
                const std::lock_guard lock(mutex);
            }
            woken.notify_one();
        } else if (idle == State::Copied) {
            // Another program's reader may hold the log still; then the next commit has the bulk copied again.
            sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            state = State::Idle;
        }
    }

private:
    enum class State { Idle, Copying, Copied };

    void Run()
    {
        std::unique_lock lock(mutex);
        while (true) {
            woken.wait(lock, [this] { return stopping || state == State::Copying; });
            if (stopping)
                return;
            lock.unlock();
            // Again while a pass found many new pages, so that few are left for the writer.
            bool whole = false;
            int seen = 0;
            for (int pass = 0; pass < MOST_PASSES; ++pass) {
                int pages = 0;
                int copied = 0;
                whole = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied) ==
                            SQLITE_OK &&
                        copied == pages;
                if (!whole || pages - seen < LEFT_TO_THE_WRITER)
                    break;
                seen = pages;
            }
            lock.lock();
            state = whole ? State::Copied : State::Idle;
        }
    }

    sqlite3* connection = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable woken;
    std::atomic<State> state = State::Idle;
    bool stopping = false;
};

Database::Database(const std::filesystem::path& file, Serving serving) : file(file)
{
    ConfigureLibrary();
    CreatePrivately(file);
    try {
        // One thread at a time uses a database, as its owner ensures, so SQLite need not lock the connection for
        // each call.
        Check(sqlite3_open_v2(file.c_str(), &connection,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, JoiningLogWrites()));
        sqlite3_busy_handler(connection, WaitForLock, nullptr);
        sqlite3_update_hook(
            connection,
            [](void* database, int, const char*, const char* table, sqlite3_int64 row) {
                // For every row that a statement or its triggers write: the names' lengths tell most apart.
                const std::string_view written = table;
                for (auto& [name, writes] : static_cast<Database*>(database)->counted)
                    writes += name == written ? 1 : 0;
                for (const auto& [name, heard] : static_cast<Database*>(database)->hearing) {
                    if (name == written)
                        heard(row);
                }
            },
            this);
        Check(sqlite3_create_function_v2(connection, "sha512", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Sha512Of,
                                         nullptr, nullptr, nullptr));
        // With the write-ahead log a commit outlives a killed process without waiting for the disk. A statement whose
        // triggers write several rows keeps what would undo it in memory, not in a file opened for it.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
                  "PRAGMA temp_store = MEMORY");
        // Before the check, which reads every page through the cache.
        if (serving == Serving::OnePlayer)
            RunScript(ONE_PLAYER_CACHE);
        CheckWhole();
        // The game's own store writes a few pages now and then, and copies them back as SQLite does, in the commit.
        if (serving == Serving::ManyPlayers) {
            RunScript(LOG_SIZE_LIMIT);
            checkpointer = std::make_unique<Checkpointer>(file);
            sqlite3_wal_hook(
                connection,
                [](void* copier, sqlite3* writer, const char*, int pages) {
                    static_cast<Checkpointer*>(copier)->Committed(writer, pages);
                    return SQLITE_OK;
                },
                checkpointer.get());
        }
    } catch (const std::exception& failure) {
        checkpointer.reset();
        const int code = sqlite3_errcode(connection);
        for (const auto& [text, statement] : statements)
            sqlite3_finalize(statement);
        statements.clear();
        sqlite3_close(connection);
        const std::string message = fmt::format("{}: {}", file.string(), failure.what());
        if (damaged || IsDamage(code))
            throw DamagedDatabase(message);
        throw std::runtime_error(message);
    }
}

/// Every page of the file, not only the first: a file damaged in its middle would otherwise serve until a request
/// touched the damage, and be written on. It reads the whole file: 0.6 s for 750 MB that the system has cached.
void Database::CheckWhole()
{
    const std::vector<SqlRow> problems = Rows("PRAGMA quick_check(5)");
    if (problems.size() == 1 && problems.front().Text(0) == "ok")
        return;
    std::string found;
    for (const SqlRow& problem : problems)
        found += (found.empty() ? "" : "; ") + problem.Text(0);
    damaged = true;
    throw DamagedDatabase(found);
}

Database::~Database()
{
    // Before the connection that writes, so that it is the last to close, and leaves the file whole and no log.
    sqlite3_wal_hook(connection, nullptr, nullptr);
    checkpointer.reset();
    for (const auto& [text, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(connection);
}

int64_t Database::CountedWrites() const
{
    int64_t total = 0;
    for (const auto& [name, writes] : counted)
        total += writes;
    return total;
}

void Database::RunScript(Sql sql)
{
    Check(sqlite3_exec(connection, sql.text, nullptr, nullptr, nullptr));
}

int Database::SchemaVersion()
{
    const std::optional<SqlRow> version = Row("PRAGMA user_version");
    return version ? static_cast<int>(version->Int(0)) : 0;
}

void Database::SetSchemaVersion(int version)
{
    // A pragma takes no parameter; the number is ours.
    Check(
        sqlite3_exec(connection, fmt::format("PRAGMA user_version = {}", version).c_str(), nullptr, nullptr, nullptr));
}

std::vector<SqlRow> Database::Execute(Sql sql, std::span<const SqlParameter> parameters)
{
    sqlite3_stmt* statement = Prepared(sql);
    const Released releasedAtEnd(statement, parameters);
    if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters))
        throw std::logic_error(fmt::format("{} parameters do not fit \"{}\"", parameters.size(), sql.text));
    for (int index = 0; index < std::ssize(parameters); ++index)
        Check(Bind(statement, index + 1, parameters[index]));

    std::vector<SqlRow> rows;
    std::shared_ptr<std::vector<std::string>> names;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const int count = sqlite3_column_count(statement);
        if (!names) {
            names = std::make_shared<std::vector<std::string>>();
            for (int column = 0; column < count; ++column)
                names->emplace_back(sqlite3_column_name(statement, column));
        }
        SqlRow& row = rows.emplace_back();
        row.names = names;
        for (int column = 0; column < count; ++column)
            row.columns.push_back(ReadColumn(statement, column));
    }
    steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
    Check(code);
    return rows;
}

sqlite3_stmt* Database::Prepared(Sql sql)
{
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement)
        Check(sqlite3_prepare_v3(connection, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
}

int Database::ChangedRows() const
{
    return sqlite3_changes(connection);
}

int64_t Database::LastRowId() const
{
    return sqlite3_last_insert_rowid(connection);
}

bool Database::IsDamage(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Database::Check(int code)
{
    if (code == SQLITE_OK || code == SQLITE_DONE)
        return;
    if (!IsDamage(code))
        throw std::runtime_error(sqlite3_errmsg(connection));
    const std::string message = sqlite3_errmsg(connection);
    if (!damaged) {
        damaged = true;
        // What is written into a damaged file may be lost with it, or spread the damage: it is only read from now on.
        sqlite3_exec(connection, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    }
    throw DamagedDatabase(message);
}

Transaction::Transaction(Database& database) : database(database)
{
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!sqlite3_get_autocommit(database.connection))
        sqlite3_exec(database.connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    database.Run("COMMIT");
}

} // namespace backend
