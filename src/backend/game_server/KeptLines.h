#pragma once

#include "engine/value/Value.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace backend {

class Database;
struct Call;

/// A line of a room as the database holds it.
struct RoomLine {
    int64_t id;
    int64_t sender;
    std::string text;
    int64_t created;
    int64_t moderator;
};

/// The chat's lines as the rooms show them, each with what it shows of its author and its JSON text, kept between
/// requests so that a page of a busy room is not made and written again for each of its readers. A line never changes
/// once written; what it shows of its author does, and so a kept line holds only until one of the author's rows that
/// `shown_players` reads is written, or his VIP flag would turn; a line by a clan's member, until its clan's standing
/// may have moved. The database stays the truth: a request that is undone
/// forgets the lines that it kept and what it wrote of their authors, and a change that another program commits to
/// the file forgets them all. Only the requests, one at a time, touch it; an answer that is written after the
/// service's lock shares what it took, which nothing changes once kept.
class KeptLines {
public:
    /// Some pages of each of a few busy rooms. The oldest lines go first.
    static constexpr size_t DEFAULT_BOUND = 4096;

    /// Hears what `db` writes of the tables that the authors' shown columns come from.
    explicit KeptLines(Database& db, size_t bound = DEFAULT_BOUND);

    /// Lines of a room, oldest first, as they stand in the database: its newest `ROOM_LINES`, or all of them.
    struct Room {
        std::deque<RoomLine> lines;
        bool isWhole = false; ///< It holds every line of the room.
        int64_t writes = 0;   ///< Of lines, when it was last read.
    };
    /// A page and as many more as blacklists take out of it.
    static constexpr size_t ROOM_LINES = 200;

    /// The room's newest lines as they stand; null while the request under way has written lines, which are
    /// kept only once they are committed. Lines are only added, and go only once a room's newest thousand are past
    /// them, and so a room's kept lines are read again only from the newest that they hold on.
    const Room* Lines(Database& db, const std::string& room, int64_t clan);

    /// How many rows of `chat_messages` this connection has written so far.
    int64_t Writes() const { return lineWrites; }
    /// The ids of all the room's lines, oldest first, if they are known as the lines stood after `writes`; they are
    /// the caller's now, and known again only once `Posted` gives them back.
    std::optional<std::deque<int64_t>> TakeLineIds(const std::string& room, int64_t clan, int64_t writes);
    /// Every write of lines since `before` was the request's: `line` into the room, and then the room's oldest dropped
    /// down to the lines `ids`, where it knows them. What is kept of that room, and of the others, which those writes
    /// left alone, stands again.
    void Posted(const std::string& room, int64_t clan, int64_t before, const RoomLine& line,
                std::optional<std::deque<int64_t>> ids);

    /// The line as it is kept, if it still holds at `call.now`; its text goes with the answer of `call`, which must
    /// hold the line itself. Null otherwise.
    const engine::Value* Find(Call& call, int64_t line);
    /// Keeps the line by `author` as `message` shows it from `call.now` until `until`, and gives its text to the
    /// answer of `call`. A line that `followsClans` holds only until a row of `ranked_players` or `clan_members` is
    /// written, whoever's it is, since the standing of a clan sums its members and ranks it among the others.
    void Keep(Call& call, int64_t line, int64_t author, int64_t until, engine::Value message, bool followsClans);

    /// The messages of a page of the room, oldest first, from line `first` to `last`, `count` of them, with no line
    /// left out between them, as they were last kept, if every one of them still holds; their text goes with the
    /// answer of `call`. Null otherwise.
    const engine::Value* FindPage(Call& call, const std::string& room, int64_t clan, int64_t first, int64_t last,
                                  size_t count);
    /// Keeps `messages`, the lines `ids` as this request has just found them kept, or kept them itself, as the room's
    /// page, if the request before that kept one of the room asked the same lines; and gives its text to the answer
    /// of `call`. Nothing is kept where a line is not kept.
    void KeepPage(Call& call, const std::string& room, int64_t clan, const std::vector<int64_t>& ids,
                  engine::Value messages);

    /// After the request's commit, or after one that was undone.
    void Committed();
    void Undone();
    void Clear();

    size_t Count() const { return lines.size(); }

private:
    struct Line {
        engine::Value message;
        std::shared_ptr<const std::string> text;
        int64_t author;
        uint64_t stamp;
        int64_t from;
        int64_t until;
        std::optional<uint64_t> clans; ///< The clans' stamp that it follows.
    };
    /// An author of kept lines: his stamp changes with each write of his rows.
    struct Author {
        uint64_t stamp;
        size_t lines;
    };

    void Written(int64_t player);
    void Drop(std::map<int64_t, Line>::iterator line);

    size_t bound;
    using RoomKey = std::pair<std::string, int64_t>; ///< A room and a clan.
    /// The lines that a room holds, as they stood after `writes`.
    struct LinesHeld {
        std::deque<int64_t> ids;
        int64_t writes;
    };

    /// A room's last page as it was written; only the lines that it shows while it has been asked once.
    struct Page {
        int64_t first;
        int64_t last;
        size_t count;
        engine::Value messages;
        std::shared_ptr<const std::string> text;
        std::optional<uint64_t> clans;
        int64_t from;
        int64_t until;
        std::unordered_set<int64_t> authors; ///< Of its lines: a write of one's rows drops it.
    };

    std::map<RoomKey, Room> rooms;
    std::map<RoomKey, Page> pages;
    std::map<RoomKey, LinesHeld> counts;
    std::vector<RoomKey> postedNow; ///< The rooms that the request under way has written lines into.
    int64_t lineWrites = 0;
    bool linesWrittenNow = false;
    std::map<int64_t, Line> lines; ///< By id, which grows with each line written.
    std::unordered_map<int64_t, Author> authors;
    uint64_t lastStamp = 0;
    uint64_t clansStamp = 0;                ///< Changes with each write of a row that a clan's standing is made of.
    std::vector<int64_t> keptNow;           ///< The lines that the request under way has kept,
    std::unordered_set<int64_t> writtenNow; ///< and the players whose rows it has written.
};

} // namespace backend
