#pragma once

#include "engine/value/Value.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// The text of a statement. It must be a literal, so data can reach SQL only as a parameter.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;
/// A value given to a statement. Its text is the caller's own, which lives until the statement has run.
using SqlParameter = std::variant<std::nullptr_t, int64_t, double, std::string_view>;

/// One row of a result. Columns count from 0, or go by the names that the query gives them (`AS name`, or the
/// column's own); reading one as another type than it holds, or by a name that the query lacks or gives twice, throws.
struct SqlRow {
    std::vector<SqlValue> columns;
    /// The columns' names, which the rows of one result share.
    std::shared_ptr<const std::vector<std::string>> names;

    bool IsNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(columns.at(column)); }
    int64_t Int(size_t column) const { return std::get<int64_t>(columns.at(column)); }
    double Real(size_t column) const { return std::get<double>(columns.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(columns.at(column)); }
    /// A text that holds JSON; anything else throws `DamagedDatabase`.
    engine::Value Json(size_t column) const;

    bool IsNull(std::string_view name) const { return IsNull(Column(name)); }
    int64_t Int(std::string_view name) const { return Int(Column(name)); }
    double Real(std::string_view name) const { return Real(Column(name)); }
    const std::string& Text(std::string_view name) const { return Text(Column(name)); }
    engine::Value Json(std::string_view name) const { return Json(Column(name)); }
    /// The place of the column of that name.
    size_t Column(std::string_view name) const;
};

/// The file that was to be opened is no database, or SQLite found a part of it damaged.
struct DamagedDatabase : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Whom a database serves, which decides how many of its pages SQLite keeps in memory: a server of many players keeps
/// SQLite's own 2 MB of them, so that their busy rows stay at hand; a game's built-in server, whose one player touches
/// a few rows at a time and whose file the system caches anyway, keeps a few pages, since the game's memory is tight.
enum class Serving { ManyPlayers, OnePlayer };

/// An SQLite file, readable by its owner only. Every failure throws. One thread uses it at a time.
/// A file that SQLite finds damaged throws `DamagedDatabase`: when it is opened, or from the first statement that meets
/// the damage, after which it is only read.
/// A server of many players copies its log back into the file on a thread of its own, so that no request waits for it.
class Database {
public:
    explicit Database(const std::filesystem::path& file, Serving serving = Serving::ManyPlayers);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <typename... Parameters>
    std::vector<SqlRow> Rows(Sql sql, const Parameters&... parameters)
    {
        // Texts are bound where they lie, not copied: a profile's is some 14 KB.
        const std::array<SqlParameter, sizeof...(Parameters)> values{ToSql(parameters)...};
        return Execute(sql, values);
    }

    /// The first row, if there is one.
    template <typename... Parameters>
    std::optional<SqlRow> Row(Sql sql, const Parameters&... parameters)
    {
        std::vector<SqlRow> rows = Rows(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The one row of a query of aggregates without GROUP BY, such as COUNT(*) or SUM(x), which SQLite gives even
    /// where no row fits. Any other number of rows is a mistake in the query, and throws.
    template <typename... Parameters>
    SqlRow Totals(Sql sql, const Parameters&... parameters)
    {
        std::vector<SqlRow> rows = Rows(sql, parameters...);
        if (rows.size() != 1)
            throw std::logic_error(std::string("Not one row of totals but ") + std::to_string(rows.size()) + ": " +
                                   sql.text);
        return std::move(rows.front());
    }

    /// The first column of `Totals`, a number such as COUNT(*).
    template <typename... Parameters>
    int64_t Count(Sql sql, const Parameters&... parameters)
    {
        return Totals(sql, parameters...).Int(0);
    }

    /// Runs an INSERT, UPDATE or DELETE and gives the number of rows that it changed.
    template <typename... Parameters>
    int Run(Sql sql, const Parameters&... parameters)
    {
        Rows(sql, parameters...);
        return ChangedRows();
    }

    /// Runs an INSERT and gives the new row's id.
    template <typename... Parameters>
    int64_t Insert(Sql sql, const Parameters&... parameters)
    {
        Rows(sql, parameters...);
        return LastRowId();
    }

    /// Runs several statements that take no parameters.
    void RunScript(Sql sql);

    /// The number of the last change of the tables that this file has had; 0 for a new file.
    int SchemaVersion();
    void SetSchemaVersion(int version);
    const std::filesystem::path& File() const { return file; }
    /// SQLite has found the file damaged; it takes no more changes.
    bool IsDamaged() const { return damaged; }
    /// The work that the statements of `Rows`, `Run` and the others have done so far, in SQLite's virtual machine
    /// steps: the same for the same work on any machine, so that a test compares costs without timing them.
    int64_t Steps() const { return steps; }
    /// From now on counts the rows of the table, which must have a rowid, that this connection inserts, updates or
    /// deletes, undone ones included: a count that has not moved says that none was written.
    void CountWrites(std::string table) { counted.push_back({std::move(table), 0}); }
    /// The rows written of the tables counted, all together.
    int64_t CountedWrites() const;
    /// From now on tells `heard` the rowid of each row of the table, which must have one, that this connection inserts,
    /// updates or deletes, undone ones included, as the statement writes it. `heard` must not use the database, nor
    /// change the values that the statement was given, which SQLite reads where they lie.
    void HearWrites(std::string table, std::function<void(int64_t row)> heard)
    {
        hearing.push_back({std::move(table), std::move(heard)});
    }

private:
    friend class Transaction;
    class Checkpointer;

    static SqlParameter ToSql(std::nullptr_t) { return nullptr; }
    static SqlParameter ToSql(std::integral auto number) { return static_cast<int64_t>(number); }
    static SqlParameter ToSql(std::floating_point auto number) { return static_cast<double>(number); }
    static SqlParameter ToSql(std::string_view text) { return text; }

    std::vector<SqlRow> Execute(Sql sql, std::span<const SqlParameter> parameters);
    sqlite3_stmt* Prepared(Sql sql);
    int ChangedRows() const;
    int64_t LastRowId() const;
    void Check(int code);
    void CheckWhole();
    static bool IsDamage(int code);

    std::filesystem::path file;
    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
    bool damaged = false;
    int64_t steps = 0;
    std::vector<std::pair<std::string, int64_t>> counted; ///< By table.
    std::vector<std::pair<std::string, std::function<void(int64_t)>>> hearing;
    std::unique_ptr<Checkpointer> checkpointer; ///< Of a server of many players only.
};

/// Undoes everything that was written while it lived, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database;
};

} // namespace backend
