#include "backend/game_server/Sessions.h"

#include "backend/game_server/Routes.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <charconv>

namespace backend {
namespace {

constexpr size_t SECRET_BYTES = 16;
/// Each start of the game opens a session; a device keeps its newest few, and the older ones end.
constexpr int SESSIONS_PER_DEVICE = 4;
/// The client numbers its requests as it makes them and sends several at once, so they may come out of order, but never
/// this far apart.
constexpr int64_t REQUEST_WINDOW = 256;

const Area SESSIONS("sessions", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS devices (
            id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player INTEGER NOT NULL REFERENCES players);
        CREATE TABLE IF NOT EXISTS sessions (
            digest TEXT PRIMARY KEY, device INTEGER NOT NULL REFERENCES devices, started INTEGER NOT NULL);
    )");
    routes.Migration(2, R"(
        CREATE TABLE IF NOT EXISTS session_requests (
            session TEXT NOT NULL, number INTEGER NOT NULL, PRIMARY KEY (session, number)) WITHOUT ROWID;
    )");
    // Each start of the game ends the device's oldest sessions.
    routes.Migration(7, "CREATE INDEX IF NOT EXISTS sessions_by_device ON sessions (device, started)");
});

std::string NewSecret()
{
    return engine::Digest::Hex(engine::Digest::RandomBytes(SECRET_BYTES));
}

std::optional<Session> SessionOf(const std::optional<SqlRow>& row, std::string digest = "")
{
    return row ? std::optional(Session{.playerId = row->Int(0), .deviceRow = row->Int(1), .digest = std::move(digest)})
               : std::nullopt;
}

void EndOldSessions(Database& db, int64_t deviceRow)
{
    db.Run("DELETE FROM session_requests WHERE session IN (SELECT digest FROM sessions WHERE device = ?1 "
           "ORDER BY started DESC, rowid DESC LIMIT -1 OFFSET ?2)",
           deviceRow, SESSIONS_PER_DEVICE);
    db.Run("DELETE FROM sessions WHERE digest IN (SELECT digest FROM sessions WHERE device = ?1 "
           "ORDER BY started DESC, rowid DESC LIMIT -1 OFFSET ?2)",
           deviceRow, SESSIONS_PER_DEVICE);
}

std::filesystem::path IdsFile(const Database& db)
{
    return db.File().string() + ".ids";
}

/// The file holds the last player id that was handed out.
int64_t LastIdHandedOut(const Database& db)
{
    const std::optional<std::string> text = engine::Files::TryRead(IdsFile(db));
    int64_t last = 0;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), last);
    return last;
}

/// Before the id is committed to, so that a crash leaves it used up rather than given twice.
void NoteHandedOut(const Database& db, int64_t id)
{
    if (id > LastIdHandedOut(db))
        engine::Files::Write(IdsFile(db), std::to_string(id) + "\n");
}

int64_t LastPlayerId(Database& db)
{
    const auto row = db.Row("SELECT seq FROM sqlite_sequence WHERE name = 'players'");
    return row ? row->Int(0) : 0;
}

} // namespace

void Sessions::GoOnFromIdsHandedOut(Database& db)
{
    const int64_t handedOut = LastIdHandedOut(db);
    const int64_t last = LastPlayerId(db);
    if (last < handedOut) {
        db.Run("DELETE FROM sqlite_sequence WHERE name = 'players'");
        db.Run("INSERT INTO sqlite_sequence (name, seq) VALUES ('players', ?)", handedOut);
    }
    NoteHandedOut(db, last);
}

Sessions::Opened Sessions::Open(Database& db, std::string_view device, int64_t now)
{
    Opened opened{.device = std::string(device), .token = NewSecret()};
    if (const auto known =
            SessionOf(db.Row("SELECT player, id FROM devices WHERE digest = ?", engine::Digest::Sha512(device)))) {
        opened.session = *known;
    } else {
        opened.device = NewSecret();
        opened.session.playerId = db.Insert("INSERT INTO players (created) VALUES (?)", now);
        NoteHandedOut(db, opened.session.playerId);
        opened.session.deviceRow = db.Insert("INSERT INTO devices (digest, player) VALUES (?, ?)",
                                             engine::Digest::Sha512(opened.device), opened.session.playerId);
    }
    opened.session.digest = engine::Digest::Sha512(opened.token);
    db.Run("INSERT INTO sessions VALUES (?, ?, ?)", opened.session.digest, opened.session.deviceRow, now);
    EndOldSessions(db, opened.session.deviceRow);
    return opened;
}

std::optional<Session> Sessions::Find(Database& db, std::string_view token)
{
    std::string digest = engine::Digest::Sha512(token);
    return SessionOf(db.Row("SELECT devices.player, devices.id FROM sessions "
                            "JOIN devices ON devices.id = sessions.device WHERE sessions.digest = ?",
                            digest),
                     digest);
}

int64_t Sessions::RequestWindow()
{
    return REQUEST_WINDOW;
}

Sessions::Numbered Sessions::TakeRequestNumber(Database& db, const Session& session, int64_t number)
{
    const int64_t highest =
        db.Row("SELECT COALESCE(MAX(number), ?2) FROM session_requests WHERE session = ?1", session.digest, number)
            ->Int(0);
    if (number <= highest - REQUEST_WINDOW)
        return Numbered::LongBefore;
    if (!db.Run("INSERT OR IGNORE INTO session_requests VALUES (?, ?)", session.digest, number))
        return Numbered::Before;
    db.Run("DELETE FROM session_requests WHERE session = ? AND number <= ?", session.digest,
           std::max(highest, number) - REQUEST_WINDOW);
    return Numbered::Now;
}

} // namespace backend
