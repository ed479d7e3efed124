#include "backend/game_server/Sessions.h"

#include "backend/game_server/Addresses.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <span>
#include <vector>

namespace backend {
namespace {

constexpr size_t SECRET_BYTES = 16;
/// Each start of the game opens a session; a device keeps the few that were used last, and the others end. A game that
/// runs on while another copy on its device starts again and again so keeps its own.
constexpr size_t SESSIONS_PER_DEVICE = 4;
constexpr int64_t HOUR = 3600;

const Area SESSIONS("sessions", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS devices (
            id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player INTEGER NOT NULL REFERENCES players);
        CREATE TABLE IF NOT EXISTS sessions (
            digest TEXT PRIMARY KEY, device INTEGER NOT NULL REFERENCES devices, started INTEGER NOT NULL);
    )");
    routes.Migration(TableVersion::RequestNumbers, R"(
        CREATE TABLE IF NOT EXISTS session_requests (
            session TEXT NOT NULL, number INTEGER NOT NULL, PRIMARY KEY (session, number)) WITHOUT ROWID;
    )");
    // A session that has not been used since it started has no row here.
    routes.Migration(TableVersion::SessionUses, R"(
        CREATE TABLE IF NOT EXISTS session_uses (session TEXT PRIMARY KEY, used INTEGER NOT NULL) WITHOUT ROWID;
    )");
    routes.Migration(TableVersion::PlayersMade, R"(
        CREATE TABLE IF NOT EXISTS players_made (address TEXT NOT NULL, made INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS players_made_by_address ON players_made (address, made);
    )");
    // Each start of the game ends the device's oldest sessions.
    routes.Migration(TableVersion::SessionsByDevice,
                     "CREATE INDEX IF NOT EXISTS sessions_by_device ON sessions (device, started)");
    // A request writes its number into the row of its session's use, a few bytes, where a row of its own once came
    // in and an old one went out. The words hold the window's bits as `RequestWindow` reads them; a session that took
    // numbers and whose use was never noted is counted as used when it started, which orders its device's sessions
    // as before.
    routes.Migration(TableVersion::RequestWindows, R"(
        ALTER TABLE session_uses ADD COLUMN highest INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE session_uses ADD COLUMN taken0 INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE session_uses ADD COLUMN taken1 INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE session_uses ADD COLUMN taken2 INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE session_uses ADD COLUMN taken3 INTEGER NOT NULL DEFAULT 0;
        INSERT INTO session_uses (session, used)
            SELECT DISTINCT digest, started FROM session_requests JOIN sessions ON digest = session
            WHERE digest NOT IN (SELECT session FROM session_uses);
        UPDATE session_uses SET highest = seen.top, taken0 = seen.word0, taken1 = seen.word1, taken2 = seen.word2,
            taken3 = seen.word3
            FROM (SELECT numbers.session AS session, tops.top AS top,
                SUM(CASE WHEN tops.top - number < 64 THEN 1 << (tops.top - number) ELSE 0 END) AS word0,
                SUM(CASE WHEN tops.top - number BETWEEN 64 AND 127 THEN 1 << (tops.top - number - 64) ELSE 0 END)
                    AS word1,
                SUM(CASE WHEN tops.top - number BETWEEN 128 AND 191 THEN 1 << (tops.top - number - 128) ELSE 0 END)
                    AS word2,
                SUM(CASE WHEN tops.top - number BETWEEN 192 AND 255 THEN 1 << (tops.top - number - 192) ELSE 0 END)
                    AS word3
                FROM session_requests AS numbers
                JOIN (SELECT session, MAX(number) AS top FROM session_requests GROUP BY session) AS tops
                    ON tops.session = numbers.session
                GROUP BY numbers.session) AS seen
            WHERE seen.session = session_uses.session;
        DROP TABLE session_requests;
    )");
    // A device's sessions lie side by side in the table, in the order in which they began (`FirstSessionId`), so that
    // opening one and ending another write one page of it, and no index of them by device is kept.
    routes.Migration(TableVersion::SessionsBesideTheirDevice, R"(
        CREATE TABLE sessions_by_start (
            id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, device INTEGER NOT NULL REFERENCES devices,
            started INTEGER NOT NULL);
        INSERT INTO sessions_by_start (id, digest, device, started)
            SELECT (device << 20) + ROW_NUMBER() OVER (PARTITION BY device ORDER BY rowid) - 1, digest, device, started
            FROM sessions;
        DROP TABLE sessions;
        ALTER TABLE sessions_by_start RENAME TO sessions;
    )");
});
static_assert(Sessions::SESSION_ID_BITS == 20, "the tables' SQL spells a device's range of session ids");

/// From the columns `highest` and `taken0` to `taken3` of a session's use; an empty window where it has none.
RequestWindow WindowOf(const SqlRow& row)
{
    constexpr std::array<const char*, RequestWindow::WORDS> WORD_COLUMNS = {"taken0", "taken1", "taken2", "taken3"};
    if (row.IsNull("highest"))
        return {};
    std::array<uint64_t, RequestWindow::WORDS> words{};
    for (int index = 0; index < RequestWindow::WORDS; ++index)
        words[index] = static_cast<uint64_t>(row.Int(WORD_COLUMNS[index]));
    return RequestWindow(row.Int("highest"), words);
}

std::string NewSecret()
{
    return engine::Digest::Hex(engine::Digest::RandomBytes(SECRET_BYTES));
}

Session SessionOf(const SqlRow& row, std::string digest)
{
    return {.playerId = row.Int(0), .deviceRow = row.Int(1), .digest = std::move(digest)};
}

/// One of a device's sessions, as it stands in the order of their last use.
struct DeviceSession {
    std::string digest;
    int64_t lastUsed; ///< Its last use, or its start where it has not been used.
    int64_t id;       ///< Later for a session that began later.
    bool noted;       ///< Has a row in `session_uses`.

    /// Of two used in the same second, the newer one stays.
    auto Recency() const { return std::pair(lastUsed, id); }
};

/// The device whose id is `device`, its player and its sessions, in one look-up; none where the device is unknown.
struct KnownDevice {
    Session session;
    std::vector<DeviceSession> sessions;
};

std::optional<KnownDevice> FindDevice(Database& db, std::string_view device)
{
    constexpr Sql DEVICE =
        "SELECT devices.player, devices.id, sessions.digest, COALESCE(session_uses.used, "
        "sessions.started), sessions.id, session_uses.session IS NOT NULL FROM devices "
        "LEFT JOIN sessions ON sessions.id BETWEEN devices.id << 20 AND (devices.id << 20) + 1048575 "
        "LEFT JOIN session_uses ON session_uses.session = sessions.digest WHERE devices.digest = ?";
    const std::vector<SqlRow> rows = db.Rows(DEVICE, engine::Digest::Sha512(device));
    if (rows.empty())
        return std::nullopt;
    KnownDevice known{.session = {.playerId = rows.front().Int(0), .deviceRow = rows.front().Int(1)}};
    for (const SqlRow& row : rows) {
        // A device without sessions comes with one row of nulls.
        if (!row.IsNull(2))
            known.sessions.push_back(
                {.digest = row.Text(2), .lastUsed = row.Int(3), .id = row.Int(4), .noted = row.Int(5) != 0});
    }
    return known;
}

/// Ends all but the `SESSIONS_PER_DEVICE` used last of a device's sessions, the one just opened among them.
void EndLeastRecentlyUsed(Database& db, std::vector<DeviceSession> sessions)
{
    // A device has a few sessions, which are put in order here: SQLite would build a sorter for them.
    if (sessions.size() <= SESSIONS_PER_DEVICE)
        return;
    std::ranges::sort(sessions, std::greater<>(), &DeviceSession::Recency);
    for (const DeviceSession& ended : std::span(sessions).subspan(SESSIONS_PER_DEVICE)) {
        if (ended.noted)
            db.Run("DELETE FROM session_uses WHERE session = ?", ended.digest);
        db.Run("DELETE FROM sessions WHERE id = ?", ended.id);
    }
}

/// The id of a device's next session: after its latest one, within the device's range. Where a device has started so
/// often that the range is used up, its few sessions move down to the range's start first, in their order.
int64_t NextSessionId(Database& db, int64_t deviceRow, std::vector<DeviceSession>& sessions)
{
    constexpr int64_t RANGE = int64_t{1} << Sessions::SESSION_ID_BITS;
    const int64_t first = Sessions::FirstSessionId(deviceRow);
    if (sessions.empty())
        return first;
    std::ranges::sort(sessions, std::less<>(), &DeviceSession::id);
    if (sessions.back().id + 1 < first + RANGE)
        return sessions.back().id + 1;
    // In ascending order, each moves to an id below every one that has not moved yet.
    int64_t next = first;
    for (DeviceSession& session : sessions) {
        db.Run("UPDATE sessions SET id = ? WHERE id = ?", next, session.id);
        session.id = next++;
    }
    return next;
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

/// Refuses a new player where the address's machine has made its hour's bound of them already.
void CountNewPlayer(Database& db, std::string_view address, int64_t now, int bound)
{
    db.Run("DELETE FROM players_made WHERE made <= ?", now - HOUR);
    const std::string machine = MachineOf(address);
    const SqlRow made = db.Totals("SELECT COUNT(*), MIN(made) FROM players_made WHERE address = ?", machine);
    if (made.Int(0) >= bound) {
        const int64_t wait = made.IsNull(1) ? HOUR : made.Int(1) + HOUR - now;
        throw Refusal(ErrorCode::INTERNAL_MUST_WAIT,
                      fmt::format("{} new players from {} within an hour, {} at most", made.Int(0), machine, bound),
                      engine::ValueDictionary{{"wait", wait}});
    }
    db.Run("INSERT INTO players_made (address, made) VALUES (?, ?)", machine, now);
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

Sessions::Opened Sessions::Open(Database& db, std::string_view device, int64_t now, std::string_view address,
                                int newPlayersPerHour)
{
    Opened opened{.device = std::string(device), .token = NewSecret()};
    std::vector<DeviceSession> sessions;
    if (std::optional<KnownDevice> known = FindDevice(db, device)) {
        opened.session = known->session;
        sessions = std::move(known->sessions);
    } else {
        CountNewPlayer(db, address, now, newPlayersPerHour);
        opened.device = NewSecret();
        opened.session.playerId = db.Insert("INSERT INTO players (created) VALUES (?)", now);
        NoteHandedOut(db, opened.session.playerId);
        opened.session.deviceRow = db.Insert("INSERT INTO devices (digest, player) VALUES (?, ?)",
                                             engine::Digest::Sha512(opened.device), opened.session.playerId);
    }
    opened.session.digest = engine::Digest::Sha512(opened.token);
    const int64_t id = NextSessionId(db, opened.session.deviceRow, sessions);
    db.Run("INSERT INTO sessions (id, digest, device, started) VALUES (?, ?, ?, ?)", id, opened.session.digest,
           opened.session.deviceRow, now);
    sessions.push_back({.digest = opened.session.digest, .lastUsed = now, .id = id, .noted = false});
    EndLeastRecentlyUsed(db, std::move(sessions));
    return opened;
}

const KeptSessions::Kept* KeptSessions::Find(const std::string& digest) const
{
    const auto found = kept.find(digest);
    return found == kept.end() ? nullptr : &found->second;
}

KeptSessions::Kept* KeptSessions::Find(const std::string& digest)
{
    const auto found = kept.find(digest);
    return found == kept.end() ? nullptr : &found->second;
}

void KeptSessions::Keep(Kept session)
{
    if (kept.size() >= BOUND)
        kept.clear();
    std::string digest = session.session.digest;
    kept.insert_or_assign(std::move(digest), std::move(session));
}

std::optional<Session> Sessions::Find(Database& db, std::string_view token, int64_t now, KeptSessions* kept,
                                      bool numberFollows)
{
    // A session's use is read only to tell which of its device's sessions were used last. While it is later than every
    // other one's, a later time would put them in the same order, so only a use that another has caught up with is
    // written: one request a second would otherwise write a page of its own for nothing. That holds for the device's
    // oldest session alone: an older one used later in the same second ties with this one's true use, and the tie
    // keeps the newer, which a use left behind would end.
    // The session's row, and one for each other session of its device (one of nulls where it has none), in one walk
    // of the device's range: the use of an other that began later tells whether it has caught up with this one's.
    // Its device is told by its id's range too, so the session is found in the index of digests alone.
    constexpr Sql SESSION =
        "SELECT devices.player, devices.id, mine.used, sessions.id AS mine, "
        "mine.highest, mine.taken0, mine.taken1, mine.taken2, mine.taken3, other.id AS other, "
        "COALESCE(theirs.used, other.started) AS theirs FROM sessions "
        "JOIN devices ON devices.id = sessions.id >> 20 "
        "LEFT JOIN session_uses AS mine ON mine.session = sessions.digest "
        "LEFT JOIN sessions AS other ON other.id BETWEEN devices.id << 20 "
        "AND (devices.id << 20) + 1048575 AND other.id <> sessions.id "
        "LEFT JOIN session_uses AS theirs ON other.id > sessions.id AND theirs.session = other.digest "
        "WHERE sessions.digest = ?";
    constexpr Sql NOTE_USE =
        "INSERT INTO session_uses (session, used) VALUES (?1, ?2) ON CONFLICT (session) DO UPDATE SET used = ?2 "
        "WHERE used < ?2";
    std::string digest = engine::Digest::Sha512(token);
    // The number's write then notes the use too, rather than a second write of the same row.
    const bool leaveUse = kept && numberFollows;
    // What the query below would decide, where the kept session tells it: only the use of a session whose device has
    // others that are all newer depends on theirs.
    if (const KeptSessions::Kept* known = kept ? kept->Find(digest) : nullptr) {
        const bool unused = known->used < 0;
        if (!unused && (known->used >= now || known->alone))
            return known->session;
        if (unused || known->hasOlder) {
            if (!leaveUse)
                db.Run(NOTE_USE, digest, now);
            KeptSessions::Kept used = *known;
            used.used = now;
            used.useUnwritten = leaveUse;
            kept->Keep(used);
            return used.session;
        }
    }
    const std::vector<SqlRow> rows = db.Rows(SESSION, digest);
    if (rows.empty())
        return std::nullopt;
    const SqlRow& row = rows.front();
    const bool alone = row.IsNull("other");
    bool older = false;
    bool overtaken = false; ///< Another began before it, or has been used as late as it or later.
    for (const SqlRow& other : rows) {
        if (alone)
            break;
        const bool beganBefore = other.Int("other") < row.Int("mine");
        older = older || beganBefore;
        overtaken = overtaken || beganBefore || (!row.IsNull(2) && other.Int("theirs") >= row.Int(2));
    }
    const bool caughtUp = row.IsNull(2) || (row.Int(2) < now && overtaken);
    if (caughtUp && !leaveUse)
        db.Run(NOTE_USE, digest, now);
    Session session = SessionOf(row, std::move(digest));
    if (kept)
        kept->Keep({.session = session,
                    .used = caughtUp ? now : row.Int(2),
                    .hasOlder = older,
                    .alone = alone,
                    .numbers = WindowOf(row),
                    .useUnwritten = caughtUp && leaveUse});
    return session;
}

RequestWindow::RequestWindow(int64_t highest, const std::array<uint64_t, WORDS>& words) : highest(highest)
{
    for (int index = WORDS - 1; index >= 0; --index)
        taken = (taken << 64) | std::bitset<SIZE>(words[index]);
}

uint64_t RequestWindow::Word(int index) const
{
    return ((taken >> (64 * index)) & std::bitset<SIZE>(~uint64_t{0})).to_ullong();
}

Sessions::Numbered RequestWindow::Take(int64_t number)
{
    // The window moves only with a new highest number; below it, what left the window went when that one came.
    if (number > highest) {
        const int64_t ahead = number - highest;
        taken = ahead >= SIZE ? std::bitset<SIZE>() : taken << static_cast<size_t>(ahead);
        taken.set(0);
        highest = number;
        return Sessions::Numbered::Now;
    }
    const int64_t below = highest - number;
    if (below >= SIZE)
        return Sessions::Numbered::LongBefore;
    if (taken.test(static_cast<size_t>(below)))
        return Sessions::Numbered::Before;
    taken.set(static_cast<size_t>(below));
    return Sessions::Numbered::Now;
}

Sessions::Numbered Sessions::TakeRequestNumber(Database& db, const Session& session, int64_t number, KeptSessions* kept)
{
    constexpr Sql WINDOW = "SELECT highest, taken0, taken1, taken2, taken3 FROM session_uses WHERE session = ?";
    // `Find` has noted the session's use, or found it noted, so its row is there, unless it left the use to this write.
    constexpr Sql NOTE_NUMBER = "UPDATE session_uses SET highest = ?2, taken0 = ?3, taken1 = ?4, taken2 = ?5, "
                                "taken3 = ?6 WHERE session = ?1";
    // The use that `Find` left to it, as it would have written it: a later use stays.
    constexpr Sql NOTE_USE_AND_NUMBER =
        "INSERT INTO session_uses (session, used, highest, taken0, taken1, taken2, taken3) "
        "VALUES (?1, ?7, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (session) DO UPDATE SET used = MAX(used, ?7), "
        "highest = ?2, taken0 = ?3, taken1 = ?4, taken2 = ?5, taken3 = ?6";
    KeptSessions::Kept* known = kept ? kept->Find(session.digest) : nullptr;
    RequestWindow numbers;
    if (known) {
        numbers = known->numbers;
    } else if (const std::optional<SqlRow> row = db.Row(WINDOW, session.digest)) {
        numbers = WindowOf(*row);
    }
    // A number taken before leaves the use unwritten: the request is refused, and undone with what it wrote.
    const Numbered taken = numbers.Take(number);
    if (taken != Numbered::Now)
        return taken;
    const std::array<int64_t, RequestWindow::WORDS> words = {
        static_cast<int64_t>(numbers.Word(0)), static_cast<int64_t>(numbers.Word(1)),
        static_cast<int64_t>(numbers.Word(2)), static_cast<int64_t>(numbers.Word(3))};
    if (known && known->useUnwritten)
        db.Run(NOTE_USE_AND_NUMBER, session.digest, numbers.Highest(), words[0], words[1], words[2], words[3],
               known->used);
    else
        db.Run(NOTE_NUMBER, session.digest, numbers.Highest(), words[0], words[1], words[2], words[3]);
    if (known) {
        known->numbers = numbers;
        known->useUnwritten = false;
    }
    return Numbered::Now;
}

} // namespace backend
