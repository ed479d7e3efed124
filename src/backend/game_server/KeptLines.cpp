#include "backend/game_server/KeptLines.h"

#include "backend/game_server/Call.h"
#include "backend/game_server/Database.h"
#include "engine/value/Json.h"

namespace backend {

/// The tables of `shown_players`, each keyed by the player.
constexpr const char* SHOWN_TABLES[] = {"ranked_players", "last_requests", "clan_members"};

KeptLines::KeptLines(Database& db, size_t bound) : bound(bound)
{
    for (const char* table : SHOWN_TABLES)
        db.HearWrites(table, [this](int64_t player) { Written(player); });
}

const engine::Value* KeptLines::Find(Call& call, int64_t line)
{
    const auto kept = lines.find(line);
    if (kept == lines.end())
        return nullptr;
    const Line& shown = kept->second;
    const auto author = authors.find(shown.author);
    if (author == authors.end() || author->second.stamp != shown.stamp || call.now < shown.from ||
        call.now >= shown.until) {
        Drop(kept);
        return nullptr;
    }
    call.written.Add(shown.message, shown.text);
    return &shown.message;
}

void KeptLines::Keep(Call& call, int64_t line, int64_t author, int64_t until, engine::Value message)
{
    if (const auto kept = lines.find(line); kept != lines.end())
        Drop(kept);
    auto [known, isNew] = authors.try_emplace(author, Author{.stamp = lastStamp + 1, .lines = 0});
    if (isNew)
        ++lastStamp;
    ++known->second.lines;
    auto text = std::make_shared<const std::string>(engine::Json::Write(message));
    const Line& kept = lines
                           .insert_or_assign(line, Line{.message = std::move(message),
                                                        .text = std::move(text),
                                                        .author = author,
                                                        .stamp = known->second.stamp,
                                                        .from = call.now,
                                                        .until = until})
                           .first->second;
    keptNow.push_back(line);
    call.written.Add(kept.message, kept.text);
    while (lines.size() > bound)
        Drop(lines.begin());
}

void KeptLines::Written(int64_t player)
{
    writtenNow.insert(player);
    if (const auto author = authors.find(player); author != authors.end())
        author->second.stamp = ++lastStamp;
}

void KeptLines::Committed()
{
    keptNow.clear();
    writtenNow.clear();
}

void KeptLines::Undone()
{
    // A line that the request wrote may be gone with it, and its id given to the next; what it read of a player whose
    // rows it wrote is gone too.
    for (const int64_t line : keptNow) {
        if (const auto kept = lines.find(line); kept != lines.end())
            Drop(kept);
    }
    for (const int64_t player : writtenNow) {
        if (const auto author = authors.find(player); author != authors.end())
            author->second.stamp = ++lastStamp;
    }
    Committed();
}

void KeptLines::Clear()
{
    lines.clear();
    authors.clear();
    Committed();
}

void KeptLines::Drop(std::map<int64_t, Line>::iterator line)
{
    if (const auto author = authors.find(line->second.author); author != authors.end() && --author->second.lines == 0)
        authors.erase(author);
    lines.erase(line);
}

} // namespace backend
