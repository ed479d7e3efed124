/*
 * Keeps chat rooms at three levels: their rows, their lines as shown, and whole pages with their
 * JSON text. Writes heard from the database raise counters and stamps, and what is kept remembers
 * the values it was made under, so that most stale entries are found by comparison when they are
 * next asked for. Pages are also dropped at once when an author of theirs is written. Each request
 * has to end in Committed or Undone, since the lists of what it kept and wrote, and the flag that
 * it wrote lines, last until then.
 */
#include "backend/game_server/KeptLines.h"

#include "backend/game_server/Call.h"
#include "backend/game_server/Database.h"
#include "engine/value/Json.h"

#include <algorithm>
#include <limits>

namespace backend {

/// The tables of `shown_players`, each keyed by the player.
constexpr const char* SHOWN_TABLES[] = {"ranked_players", "last_requests", "clan_members"};

// The callbacks hold this object's address, so it must neither move nor be destroyed while the
// database can still call them. A write to ranked_players or clan_members reaches both loops: it
// renews the player's stamp and the clans' stamp.
KeptLines::KeptLines(Database& db, size_t bound) : bound(bound)
{
    for (const char* table : SHOWN_TABLES)
        db.HearWrites(table, [this](int64_t player) { Written(player); });
    // A clan's standing is its members' experience and number, among the other clans'.
    for (const char* table : {"ranked_players", "clan_members"})
        db.HearWrites(table, [this](int64_t) { ++clansStamp; });
    db.HearWrites("chat_messages", [this](int64_t) {
        ++lineWrites;
        linesWrittenNow = true;
    });
}

const KeptLines::Room* KeptLines::Lines(Database& db, const std::string& room, int64_t clan)
{
    // Tested before linesWrittenNow, so that a room which Posted has brought up to date is still
    // served within the request that wrote the line.
    if (const auto kept = rooms.find({room, clan}); kept != rooms.end() && kept->second.writes == lineWrites)
        return &kept->second;
    if (linesWrittenNow)
        return nullptr;
    const auto [kept, isNew] = rooms.try_emplace({room, clan});
    Room& lines = kept->second;
    const auto add = [&lines](const SqlRow& row) {
        lines.lines.push_back({row.Int(0), row.Int(1), row.Text(2), row.Int(3), row.Int(4)});
    };
    if (isNew) {
        // What fails to be read is not kept.
        struct Unless {
            std::map<std::pair<std::string, int64_t>, Room>& rooms;
            decltype(kept) made;
            bool read = false;
            // If the query throws, the empty entry made above must go. Left behind, it could pass
            // for a room without lines, or be read from id 0 on without a limit.
            ~Unless()
            {
                if (!read)
                    rooms.erase(made);
            }
        } unless{rooms, kept};
        // One row more than is kept tells whether older lines exist: 201 rows mean that the room
        // is not whole, and the last of them, the oldest, is taken off. The rest are added in
        // reverse, to stand oldest first.
        std::vector<SqlRow> newest = db.Rows("SELECT id, sender, text, created, moderator FROM chat_messages WHERE "
                                             "room = ? AND clan = ? ORDER BY id DESC LIMIT ?",
                                             room, clan, ROOM_LINES + 1);
        lines.isWhole = newest.size() <= ROOM_LINES;
        if (!lines.isWhole)
            newest.pop_back();
        for (auto row = newest.rbegin(); row != newest.rend(); ++row)
            add(*row);
        unless.read = true;
    } else {
        const int64_t newestKept = lines.lines.empty() ? 0 : lines.lines.back().id;
        for (const SqlRow& row : db.Rows("SELECT id, sender, text, created, moderator FROM chat_messages WHERE "
                                         "room = ? AND clan = ? AND id > ? ORDER BY id",
                                         room, clan, newestKept))
            add(row);
        // With 195 lines kept and 10 new ones, the 5 oldest go and the room no longer counts as
        // whole.
        for (; lines.lines.size() > ROOM_LINES; lines.lines.pop_front())
            lines.isWhole = false;
    }
    // Set only after the read, so that a failed query leaves the room marked as out of date.
    lines.writes = lineWrites;
    return &lines;
}

std::optional<std::deque<int64_t>> KeptLines::TakeLineIds(const std::string& room, int64_t clan, int64_t writes)
{
    const auto known = counts.find({room, clan});
    if (known == counts.end())
        return std::nullopt;
    std::optional<std::deque<int64_t>> ids;
    // Ids noted under another count of writes are stale and are dropped. In either case the entry
    // goes, so a caller who fails before Posted leaves no half-changed list behind.
    if (known->second.writes == writes)
        ids = std::move(known->second.ids);
    counts.erase(known);
    return ids;
}

void KeptLines::Posted(const std::string& room, int64_t clan, int64_t before, const RoomLine& line,
                       std::optional<std::deque<int64_t>> ids)
{
    const RoomKey posted{room, clan};
    postedNow.push_back(posted);
    for (auto& [key, kept] : rooms) {
        // With before at 7 and lineWrites now at 9, a room read at 7 missed only this request's
        // writes and is raised to 9. One read at 5 had already missed others; it keeps its 5 and
        // is read again when asked for.
        if (kept.writes != before)
            continue;
        kept.writes = lineWrites;
        if (key != posted)
            continue;
        // The lines that the room dropped are far older than the newest that it keeps here.
        kept.lines.push_back(line);
        for (; kept.lines.size() > ROOM_LINES; kept.lines.pop_front())
            kept.isWhole = false;
    }
    for (auto& [key, known] : counts) {
        if (known.writes == before)
            known.writes = lineWrites;
    }
    // Ids that the caller does not know must not leave an older list standing for this room.
    if (ids)
        counts.insert_or_assign(posted, LinesHeld{.ids = std::move(*ids), .writes = lineWrites});
    else
        counts.erase(posted);
}

const engine::Value* KeptLines::Find(Call& call, int64_t line)
{
    const auto kept = lines.find(line);
    if (kept == lines.end())
        return nullptr;
    const Line& shown = kept->second;
    const auto author = authors.find(shown.author);
    // A line holds while its author's stamp is the one it was kept under, the time is from "from"
    // up to but not including "until", and, if it follows the clans, their stamp has not moved. A
    // clock that was set back before "from" ends it too.
    if (author == authors.end() || author->second.stamp != shown.stamp || call.now < shown.from ||
        call.now >= shown.until || (shown.clans && *shown.clans != clansStamp)) {
        Drop(kept);
        return nullptr;
    }
    call.written.Add(shown.message, shown.text);
    return &shown.message;
}

void KeptLines::Keep(Call& call, int64_t line, int64_t author, int64_t until, engine::Value message, bool followsClans)
{
    // Dropped through Drop and not just overwritten, so that the earlier author's count of lines
    // stays right.
    if (const auto kept = lines.find(line); kept != lines.end())
        Drop(kept);
    // A known author keeps his stamp, so his other lines go on holding. A new one gets a number
    // not used before.
    auto [known, isNew] = authors.try_emplace(author, Author{.stamp = lastStamp + 1, .lines = 0});
    if (isNew)
        ++lastStamp;
    ++known->second.lines;
    // Written before the message is moved into the map below.
    auto text = std::make_shared<const std::string>(engine::Json::Write(message));
    const Line& kept =
        lines
            .insert_or_assign(line, Line{.message = std::move(message),
                                         .text = std::move(text),
                                         .author = author,
                                         .stamp = known->second.stamp,
                                         .from = call.now,
                                         .until = until,
                                         .clans = followsClans ? std::optional(clansStamp) : std::nullopt})
            .first->second;
    keptNow.push_back(line);
    call.written.Add(kept.message, kept.text);
    // The map is ordered by id, so the lowest goes first. In a full store that may be the very
    // line just kept, if it is older than all the others.
    while (lines.size() > bound)
        Drop(lines.begin());
}

const engine::Value* KeptLines::FindPage(Call& call, const std::string& room, int64_t clan, int64_t first, int64_t last,
                                         size_t count)
{
    const auto kept = pages.find({room, clan});
    if (kept == pages.end())
        return nullptr;
    const Page& page = kept->second;
    // A page without text has only been asked for once. The authors' stamps need no test here,
    // because Written has already erased the pages of any author whose rows changed.
    if (!page.text || page.first != first || page.last != last || page.count != count ||
        (page.clans && *page.clans != clansStamp) || call.now < page.from || call.now >= page.until)
        return nullptr;
    call.written.Add(page.messages, page.text);
    return &page.messages;
}

void KeptLines::KeepPage(Call& call, const std::string& room, int64_t clan, const std::vector<int64_t>& ids,
                         engine::Value messages)
{
    if (ids.empty())
        return;
    // A page is written once it is asked a second time: the readers of a room that moves on ask each its own.
    const auto asked = pages.find({room, clan});
    if (asked == pages.end() || asked->second.text || asked->second.first != ids.front() ||
        asked->second.last != ids.back() || asked->second.count != ids.size()) {
        pages.insert_or_assign({room, clan}, Page{.first = ids.front(), .last = ids.back(), .count = ids.size()});
        return;
    }
    int64_t until = std::numeric_limits<int64_t>::max();
    bool followsClans = false;
    std::unordered_set<int64_t> pageAuthors;
    for (const int64_t id : ids) {
        const auto kept = lines.find(id);
        if (kept == lines.end())
            return;
        // The page holds no longer than its shortest-lived line: lines until 500 and 420 give a
        // page until 420. One line that follows the clans makes the whole page follow them.
        until = std::min(until, kept->second.until);
        followsClans = followsClans || kept->second.clans.has_value();
        pageAuthors.insert(kept->second.author);
    }
    auto text = std::make_shared<const std::string>(engine::Json::Write(messages, call.written));
    const Page& page =
        pages
            .insert_or_assign({room, clan}, Page{.first = ids.front(),
                                                 .last = ids.back(),
                                                 .count = ids.size(),
                                                 .messages = std::move(messages),
                                                 .text = std::move(text),
                                                 .clans = followsClans ? std::optional(clansStamp) : std::nullopt,
                                                 .from = call.now,
                                                 .until = until,
                                                 .authors = std::move(pageAuthors)})
            .first->second;
    call.written.Add(page.messages, page.text);
}

void KeptLines::Written(int64_t player)
{
    writtenNow.insert(player);
    // The new stamp ends all the author's kept lines without a search for them; Find drops each
    // when it is next asked for.
    if (const auto author = authors.find(player); author != authors.end())
        author->second.stamp = ++lastStamp;
    std::erase_if(pages, [player](const auto& page) { return page.second.authors.contains(player); });
}

void KeptLines::Committed()
{
    keptNow.clear();
    writtenNow.clear();
    postedNow.clear();
    linesWrittenNow = false;
}

void KeptLines::Undone()
{
    // A line that the request wrote may be gone with it, and its id given to the next; what it read of a player whose
    // rows it wrote is gone too.
    for (const int64_t line : keptNow) {
        // The line may already be gone, pushed out by the bound or dropped by Find.
        if (const auto kept = lines.find(line); kept != lines.end())
            Drop(kept);
    }
    for (const int64_t player : writtenNow) {
        if (const auto author = authors.find(player); author != authors.end())
            author->second.stamp = ++lastStamp;
    }
    // Lines and pages may have been made from clan rows that are now undone. The counters are not
    // turned back, so a value once used does not return with another meaning.
    ++clansStamp;
    pages.clear();
    // Its lines are gone from the rooms that it wrote into.
    for (const RoomKey& room : postedNow) {
        // These hold the undone line itself. Other rooms may stay, as Posted changed only their
        // count of writes.
        rooms.erase(room);
        counts.erase(room);
    }
    Committed();
}

// The stamps and the count of writes go on from where they are; only what was kept under them is
// emptied.
void KeptLines::Clear()
{
    rooms.clear();
    counts.clear();
    pages.clear();
    lines.clear();
    authors.clear();
    Committed();
}

void KeptLines::Drop(std::map<int64_t, Line>::iterator line)
{
    // An author is forgotten with his last line, which keeps the map no larger than the lines
    // need. This comes before the erase, since it reads the author from the line.
    if (const auto author = authors.find(line->second.author); author != authors.end() && --author->second.lines == 0)
        authors.erase(author);
    lines.erase(line);
}

} // namespace backend
