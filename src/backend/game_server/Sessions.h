#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

class Database;

/// A device that has loaded the options, and the player whom it plays.
struct Session {
    int64_t playerId;
    int64_t deviceRow;       ///< Its row of the table `devices`.
    std::string digest = ""; ///< Of its token: the session's key in the database.
};

namespace Sessions {
enum class Numbered { Now, Before, LongBefore };
} // namespace Sessions

/// The numbers of signed requests that a session has taken, as far back as the server still knows them: its highest,
/// and which of the `SIZE` numbers at and below it.
class RequestWindow {
public:
    /// The client numbers its requests as it makes them and sends several at once, so they may come out of order, but
    /// never this far apart.
    static constexpr int64_t SIZE = 256;
    static constexpr int WORDS = SIZE / 64;

    /// The window of a session that has taken no number yet.
    RequestWindow() = default;
    /// As the database holds it: word k has bit b for the number `highest` - (64 k + b).
    RequestWindow(int64_t highest, const std::array<uint64_t, WORDS>& words);

    /// Marks the number as taken. A number that it took `Before`, or one so far below the highest that the window has
    /// left it behind (`LongBefore`), is a captured request sent again, and changes nothing.
    Sessions::Numbered Take(int64_t number);

    int64_t Highest() const { return highest; }
    uint64_t Word(int index) const;

private:
    int64_t highest = 0;
    std::bitset<SIZE> taken; ///< Bit b for the number `highest` - b.
};

/// The sessions that asked lately, so that their next requests need not look them up: their player and device, and
/// what the database holds of their use and of the numbers that they took. What another connection commits, or a
/// request that opens, ends or moves a session, forgets them all; a request that is undone forgets its own.
class KeptSessions {
public:
    struct Kept {
        Session session;
        int64_t used;  ///< As `session_uses` holds it; -1 for none.
        bool hasOlder; ///< Its device has a session that started before it.
        bool alone;    ///< Its device has no other session.
        RequestWindow numbers;
        /// Its use is known here only, for `Sessions::TakeRequestNumber` to write with the request's number.
        bool useUnwritten = false;
    };

    /// Where there would be more, they are all forgotten, and the next requests look theirs up again: some 10 MB.
    static constexpr size_t BOUND = 32768;

    const Kept* Find(const std::string& digest) const;
    Kept* Find(const std::string& digest);
    void Keep(Kept kept);
    void Forget(const std::string& digest) { kept.erase(digest); }
    void Clear() { kept.clear(); }

private:
    std::unordered_map<std::string, Kept> kept; ///< By the digest of the token.
};

/// Who is who. Whoever knows a device id or a token can play as its player, so the database holds only their digests.
namespace Sessions {

/// A device makes one player, and a player is free, so many new ones from one machine are one caller filling rooms and
/// boards with them. The setting "server.new_players_per_hour" may raise the bound.
inline constexpr int NEW_PLAYERS_PER_HOUR = 10;

/// A device's sessions take the ids from `FirstSessionId` of its row on, in the order in which they began, so that they
/// lie side by side: the range of a device holds `1 << SESSION_ID_BITS` of them.
inline constexpr int SESSION_ID_BITS = 20;
inline int64_t FirstSessionId(int64_t deviceRow)
{
    return deviceRow << SESSION_ID_BITS;
}

struct Opened {
    Session session;
    std::string device;
    std::string token;
};

/// Starts a session for the player of `device`. An empty or unknown device gets a new id and a new player, unless the
/// machine of `address` has made `newPlayersPerHour` of them within the last hour: that is refused.
Opened Open(Database& db, std::string_view device, int64_t now, std::string_view address,
            int newPlayersPerHour = NEW_PLAYERS_PER_HOUR);
/// The session of the token, marked as used `now`. `kept` spares the database what it knows. Where `numberFollows`, a
/// kept session's use is written by the `TakeRequestNumber` that must come next in the same transaction, in the one
/// write of its number: a request that is refused there is undone whole anyway.
std::optional<Session> Find(Database& db, std::string_view token, int64_t now, KeptSessions* kept = nullptr,
                            bool numberFollows = false);
/// Marks the number of a signed request as taken by the session (see `RequestWindow::Take`), which `Find` has found.
/// `kept` spares the database what it knows, and writes the use that `Find` left to it with the number.
Numbered TakeRequestNumber(Database& db, const Session& session, int64_t number, KeptSessions* kept = nullptr);

/// The last player id handed out is kept in a file beside the database, which outlives it. A database begun anew, or
/// brought back from a copy, goes on from there: an old player's id, and what a store or a network still sends for
/// it, never lands on a new player.
void GoOnFromIdsHandedOut(Database& db);

} // namespace Sessions
} // namespace backend
