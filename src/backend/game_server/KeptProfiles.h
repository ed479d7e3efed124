#pragma once

#include "engine/value/Value.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace backend {

class Database;

/// A profile's row as the database holds it, with where each member of its document lies in the text. Its row never
/// changes once made: a profile that is written makes a new one. Only the requests, one at a time, touch it; a tree of
/// `parsed` may be read by an answer that is still being written after its request, and so is never changed either.
struct StoredProfile {
    struct Member {
        std::string key;
        uint32_t keyAt;
        uint32_t keySize;
        uint32_t valueAt;
        uint32_t valueSize;

        std::string_view KeyText(std::string_view data) const { return data.substr(keyAt, keySize); }
        std::string_view ValueText(std::string_view data) const { return data.substr(valueAt, valueSize); }
    };

    /// Sorts the members by key for `Find`, once they are all in.
    void Index();
    /// The place of the member in `members`, or -1.
    int Find(std::string_view key) const;
    size_t Bytes() const;

    std::string data;
    std::string notes;
    int64_t savedAt = 0;
    int64_t fuelledAt = 0;
    bool clientIsBehind = false;
    std::vector<Member> members; ///< In the document's order; none where its text could not be split.
    std::vector<uint32_t> byKey; ///< Places in `members`, by their keys' lengths and then their keys.
    bool whole = false;          ///< The text is no object that could be split: it is parsed whole.
    /// The new profile's values of which the row is known to hold every member, so that a request need not look them up
    /// again; null until one has.
    mutable const engine::Value* holdsStartingValues = nullptr;
    /// What `Profile::Reckoned` has worked out from members as they stand here, by `ReckonedName`.
    mutable std::map<std::string, double, std::less<>> reckoned;
    /// The digests of the texts of the members that those are worked out from, by their keys, as they are stored with
    /// them; each taken once.
    mutable std::vector<std::pair<std::string, std::string>> marks;
    /// By the place of each member: its tree, once a request has parsed it, for every later request that reads the
    /// same row. A request that changes a member changes a copy of its own.
    mutable std::vector<std::optional<engine::Value>> parsed;
    mutable size_t parsedBytes = 0; ///< Roughly what those trees take.

    /// The notes' tree, parsed by the first request that reads the row; each request changes a copy of its own.
    const engine::Value* ParsedNotes() const;
    void TakeParsedNotes(engine::Value tree) const;

    mutable std::optional<engine::Value> parsedNotes;

    /// The member's tree, parsed from its text by the first request that asks for it; none for a text that is no JSON.
    const engine::Value* Parsed(size_t place) const;
    /// Takes a tree that stands for the member's text, as a request that wrote it holds it.
    void TakeParsed(size_t place, engine::Value tree) const;

    static std::string ReckonedName(std::string_view key, std::string_view what);
};

/// A player's row of the boards as the server last wrote it, or found it to stand: what every list of players shows
/// of him.
struct RankedRow {
    std::string nick;
    int64_t experience = 0;
    int64_t vipUntil = 0;
    std::optional<int64_t> clan;
    std::string clanInfo;

    bool operator==(const RankedRow&) const = default;
};

/// A player's newest battle as his last request of it wrote it: as its start did, for the report that follows, and
/// as a report did, for the next start, which chains on from it. Neither need read and parse it again. Its trees stand
/// for the stored text exactly, and are never changed: a report changes a copy of its own.
struct NewestBattle {
    int64_t id = 0;
    int64_t started = 0;
    engine::Value report;
    engine::Value stats;
    engine::Value result; ///< Null while it is open.
    /// The text of the chain of `stats` as its start wrote it; null where it isn't known.
    std::shared_ptr<const std::string> chainText;
};

/// The stored profiles of the players who have asked the server something lately, so that a player's next request
/// need neither read his row of 14 KB again nor split it. The database stays the truth: what a request writes is
/// written there in its own commit, and is kept here only once that commit has been made; a refused or failed request
/// forgets its player, and a change that another program commits to the file forgets them all. Bounded by the bytes of
/// text and trees kept, the players heard from longest ago going first. A kept player's row of the boards, the time of
/// his last request and his newest battle are kept with his profile, and forgotten with it.
class KeptProfiles {
public:
    /// Some seven thousand players of some months, with the members that their requests read parsed; the game's
    /// built-in server keeps its one player.
    static constexpr size_t DEFAULT_BOUND = size_t{256} << 20;

    explicit KeptProfiles(size_t boundBytes = DEFAULT_BOUND) : bound(boundBytes) {}

    /// At the start of each request, in its transaction: forgets every profile if another connection has changed the
    /// file since the last request, and then says so.
    bool Follow(Database& db);
    /// The profile as the database holds it now, in the request too; null if it isn't kept.
    std::shared_ptr<const StoredProfile> Find(int64_t player) const;
    /// What a request has written, which holds from then on in the request, and beyond it once committed.
    void Written(int64_t player, std::shared_ptr<const StoredProfile> stored);
    /// After the request's commit: keeps the caller's profile as it stands, and what the request wrote of players who
    /// are kept.
    void Committed(int64_t caller, std::shared_ptr<const StoredProfile> callers);
    /// After a request that was undone: forgets the caller and all that it wrote.
    void Undone(int64_t caller);

    /// The player's row of the boards as the database holds it now, in the request too; null if it isn't known.
    const RankedRow* Ranked(int64_t player) const;
    /// What a request has written of it, or found there; kept with the player's profile once committed.
    void RankedWritten(int64_t player, RankedRow row);

    /// The time of the player's last request as `last_requests` holds it now, in the request too; none if it isn't
    /// known.
    std::optional<int64_t> LastRequest(int64_t player) const;
    /// What a request has written there, or found there; kept with the player's profile once committed.
    void LastRequestWritten(int64_t player, int64_t time);

    /// The player's newest battle as the database holds it now, in the request too; null if it isn't known.
    const NewestBattle* Battle(int64_t player) const;
    /// A battle that a request has opened, or written as the player's newest, kept with his profile once committed;
    /// none where it has written his battles otherwise, which are then read from the database again.
    void BattleWritten(int64_t player, std::optional<NewestBattle> battle);

    size_t Count() const { return entries.size(); }
    size_t Bytes() const { return bytes; }

private:
    struct Entry {
        std::shared_ptr<const StoredProfile> stored;
        std::list<int64_t>::iterator place;
        size_t bytes = 0; ///< As counted when it was kept, which what later requests parsed may have grown since.
        std::optional<RankedRow> ranked;
        std::optional<int64_t> lastRequest;
        std::optional<NewestBattle> battle;
        size_t battleBytes = 0; ///< Of its trees, which `bytes` leaves out.
    };

    void Keep(int64_t player, std::shared_ptr<const StoredProfile> stored);
    void Drop(int64_t player);

    size_t bound;
    size_t bytes = 0;
    std::unordered_map<int64_t, Entry> entries;
    std::list<int64_t> latestFirst;
    std::map<int64_t, std::shared_ptr<const StoredProfile>> written; ///< By the request under way.
    std::map<int64_t, RankedRow> rankedWritten;                      ///< The same.
    std::map<int64_t, int64_t> lastRequestsWritten;                  ///< The same.
    std::map<int64_t, std::optional<NewestBattle>> battlesWritten;   ///< The same.
    int64_t dataVersion = -1;
};

} // namespace backend
