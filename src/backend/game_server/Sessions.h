#pragma once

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

/// The sessions that asked lately, so that their next requests need not look them up: their player and device, and
/// what the database holds of their use. What another connection commits, or a request that opens, ends or moves a
/// session, forgets them all; a request that is undone forgets its own.
class KeptSessions {
public:
    struct Kept {
        Session session;
        int64_t used;  ///< As `session_uses` holds it; -1 for none.
        bool hasOlder; ///< Its device has a session that started before it.
        bool alone;    ///< Its device has no other session.
    };

    /// Where there would be more, they are all forgotten, and the next requests look theirs up again: some 10 MB.
    static constexpr size_t BOUND = 32768;

    const Kept* Find(const std::string& digest) const;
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

struct Opened {
    Session session;
    std::string device;
    std::string token;
};

/// Starts a session for the player of `device`. An empty or unknown device gets a new id and a new player, unless the
/// machine of `address` has made `newPlayersPerHour` of them within the last hour: that is refused.
Opened Open(Database& db, std::string_view device, int64_t now, std::string_view address,
            int newPlayersPerHour = NEW_PLAYERS_PER_HOUR);
/// The session of the token, marked as used `now`. `kept` spares the database what it knows.
std::optional<Session> Find(Database& db, std::string_view token, int64_t now, KeptSessions* kept = nullptr);
enum class Numbered { Now, Before, LongBefore };
/// Marks the number of a signed request as taken by the session. A number that it took `Before`, or one so far below
/// its highest that the server no longer knows (`LongBefore`), is a captured request sent again: it must change
/// nothing.
Numbered TakeRequestNumber(Database& db, const Session& session, int64_t number);
int64_t RequestWindow();

/// The last player id handed out is kept in a file beside the database, which outlives it. A database begun anew, or
/// brought back from a copy, goes on from there: an old player's id, and what a store or a network still sends for
/// it, never lands on a new player.
void GoOnFromIdsHandedOut(Database& db);

} // namespace Sessions
} // namespace backend
