/*
 * Answers a request's look-ups from memory through two layers: maps of what the request under way
 * has written, which are searched first, and the entries kept from earlier requests. Follow runs
 * first; Written and its siblings then fill the maps, and Committed moves them into the entries or
 * Undone throws them away. Either one leaves the maps empty for the next request. StoredProfile
 * finds members through a sorted index and parses their text on demand, and its byte counts feed
 * the total by which Keep and Committed push out old entries.
 */
#include "backend/game_server/KeptProfiles.h"

#include "backend/game_server/Database.h"
#include "engine/value/Json.h"

#include <algorithm>

namespace backend {
namespace {

/// What a tree takes beside the value that holds it: a dictionary's entries are nodes of a list and of an index, a
/// list's items lie side by side, and a long text has a block of its own.
size_t TreeBytes(const engine::Value& tree)
{
    constexpr size_t DICTIONARY_BYTES = 96;
    constexpr size_t ENTRY_BYTES = 128;
    constexpr size_t SHORT_TEXT = 15;
    // A text of capacity 15 or less counts as nothing, as it fits inside the string itself; one of
    // capacity 40 adds 40.
    const auto textBytes = [](const std::string& text) { return text.capacity() > SHORT_TEXT ? text.capacity() : 0; };
    if (tree.IsText())
        return textBytes(tree.AsText());
    size_t total = 0;
    if (tree.IsList()) {
        // Capacity, not size, since reserved slots take memory too. The items' own slots are
        // counted here, so the recursion adds only what each holds beyond its slot.
        total += DICTIONARY_BYTES + tree.AsList().capacity() * sizeof(engine::Value);
        for (const engine::Value& item : tree.AsList())
            total += TreeBytes(item);
    } else if (tree.IsDictionary()) {
        total += DICTIONARY_BYTES;
        // A dictionary of one short key with a number in it comes to 96 + 128 + 0 + 0 = 224 bytes.
        for (const auto& [key, item] : tree.AsDictionary())
            total += ENTRY_BYTES + textBytes(key) + TreeBytes(item);
    }
    return total;
}

/// The order of `StoredProfile::byKey`: by length first, which tells most of a profile's keys apart without reading
/// their letters. A request looks up some eighty members.
bool KeyBefore(std::string_view key, std::string_view other)
{
    // "zz" comes before "abc", as 2 < 3; only keys of equal length are compared by letters. Index
    // and Find must both use this order, or the binary search misses keys that are there.
    return key.size() != other.size() ? key.size() < other.size() : key < other;
}

} // namespace

void StoredProfile::Index()
{
    byKey.resize(members.size());
    for (uint32_t place = 0; place < byKey.size(); ++place)
        byKey[place] = place;
    // Sorts the places and leaves `members` alone, so a place stays valid as an index into both
    // `members` and `parsed`.
    std::ranges::sort(byKey, KeyBefore, [&](uint32_t place) { return std::string_view(members[place].key); });
}

int StoredProfile::Find(std::string_view key) const
{
    const auto found = std::ranges::lower_bound(byKey, key, KeyBefore,
                                                [&](uint32_t place) { return std::string_view(members[place].key); });
    // The search gives the first key not before the wanted one, which may be another key or the
    // end; both mean -1. Before Index has run, `byKey` is empty and every key gives -1.
    return found != byKey.end() && members[*found].key == key ? static_cast<int>(*found) : -1;
}

std::string StoredProfile::ReckonedName(std::string_view key, std::string_view what)
{
    // No member's name holds a line break.
    std::string name(key);
    // The break keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise share one name.
    name += '\n';
    name += what;
    return name;
}

const engine::Value* StoredProfile::Parsed(size_t place) const
{
    if (parsed.size() != members.size())
        parsed.resize(members.size());
    if (!parsed[place]) {
        std::optional<engine::Value> tree = engine::Json::Parse(members[place].ValueText(data));
        // A failed parse is not remembered, so the next call tries the text again.
        if (!tree)
            return nullptr;
        TakeParsed(place, std::move(*tree));
    }
    return &*parsed[place];
}

void StoredProfile::TakeParsed(size_t place, engine::Value tree) const
{
    if (parsed.size() != members.size())
        parsed.resize(members.size());
    // Measured before the move below, which takes the tree's contents away.
    parsedBytes += sizeof(engine::Value) + TreeBytes(tree);
    parsed[place] = std::move(tree);
}

const engine::Value* StoredProfile::ParsedNotes() const
{
    if (!parsedNotes) {
        std::optional<engine::Value> tree = engine::Json::Parse(notes);
        if (!tree)
            return nullptr;
        TakeParsedNotes(std::move(*tree));
    }
    return &*parsedNotes;
}

void StoredProfile::TakeParsedNotes(engine::Value tree) const
{
    // Unlike a member's tree, the notes' Value lies inside StoredProfile itself, whose size Bytes
    // counts already.
    parsedBytes += TreeBytes(tree);
    parsedNotes = std::move(tree);
}

size_t StoredProfile::Bytes() const
{
    size_t total = sizeof(StoredProfile) + data.capacity() + notes.capacity() + members.capacity() * sizeof(Member) +
                   byKey.capacity() * sizeof(uint32_t) + parsed.capacity() * sizeof(std::optional<engine::Value>) +
                   parsedBytes;
    for (const Member& member : members)
        total += member.key.capacity() > 15 ? member.key.capacity() : 0;
    // A node of a map, with its two short names.
    constexpr size_t RECKONED_BYTES = 128;
    total += (reckoned.size() + marks.size()) * RECKONED_BYTES;
    return total;
}

bool KeptProfiles::Follow(Database& db)
{
    // The number moves with every commit of another connection, and never with this one's own.
    const int64_t version = db.Count("PRAGMA data_version");
    // `dataVersion` starts at -1, so a first reading of 2, say, counts as a change and gives true,
    // though nothing is kept yet.
    if (version == dataVersion)
        return false;
    dataVersion = version;
    entries.clear();
    latestFirst.clear();
    bytes = 0;
    return true;
}

std::shared_ptr<const StoredProfile> KeptProfiles::Find(int64_t player) const
{
    // A null written by this request is returned as null and hides an older kept profile.
    if (const auto mine = written.find(player); mine != written.end())
        return mine->second;
    const auto found = entries.find(player);
    return found == entries.end() ? nullptr : found->second.stored;
}

void KeptProfiles::Written(int64_t player, std::shared_ptr<const StoredProfile> stored)
{
    written[player] = std::move(stored);
}

void KeptProfiles::Committed(int64_t caller, std::shared_ptr<const StoredProfile> callers)
{
    for (auto& [player, stored] : written) {
        // Other players are refreshed only if already kept, so writing to many of them does not
        // crowd out recent callers. The move empties the pointer but leaves the key, on which the
        // check for the caller below relies.
        if (player == caller || entries.contains(player))
            Keep(player, std::move(stored));
    }
    if (callers && !written.contains(caller))
        Keep(caller, std::move(callers));
    written.clear();
    // Only with a profile that is kept: forgetting that forgets this too.
    for (auto& [player, row] : rankedWritten) {
        if (const auto found = entries.find(player); found != entries.end())
            found->second.ranked = std::move(row);
    }
    rankedWritten.clear();
    for (const auto& [player, time] : lastRequestsWritten) {
        if (const auto found = entries.find(player); found != entries.end())
            found->second.lastRequest = time;
    }
    lastRequestsWritten.clear();
    for (auto& [player, battle] : battlesWritten) {
        // Looked up only after the profiles were kept above, since Keep may have added this player
        // or pushed him out.
        if (const auto found = entries.find(player); found != entries.end()) {
            // A start report holds whatever its game sent, as much as a request may hold.
            bytes -= found->second.battleBytes;
            found->second.battleBytes = battle ? TreeBytes(battle->report) + TreeBytes(battle->stats) +
                                                     TreeBytes(battle->result) +
                                                     (battle->chainText ? battle->chainText->capacity() : 0)
                                               : 0;
            bytes += found->second.battleBytes;
            found->second.battle = std::move(battle);
        }
    }
    battlesWritten.clear();
    // Keep trimmed the total before the battles' bytes were added, so it has to be trimmed once
    // more.
    while (bytes > bound && !latestFirst.empty())
        Drop(latestFirst.back());
}

void KeptProfiles::Undone(int64_t caller)
{
    // Drop ignores a player who isn't kept, so one who stands in several of these maps does no
    // harm.
    for (const auto& [player, stored] : written)
        Drop(player);
    written.clear();
    for (const auto& [player, row] : rankedWritten)
        Drop(player);
    rankedWritten.clear();
    for (const auto& [player, time] : lastRequestsWritten)
        Drop(player);
    lastRequestsWritten.clear();
    for (const auto& [player, battle] : battlesWritten)
        Drop(player);
    battlesWritten.clear();
    Drop(caller);
}

const RankedRow* KeptProfiles::Ranked(int64_t player) const
{
    if (const auto mine = rankedWritten.find(player); mine != rankedWritten.end())
        return &mine->second;
    const auto found = entries.find(player);
    return found == entries.end() || !found->second.ranked ? nullptr : &*found->second.ranked;
}

void KeptProfiles::RankedWritten(int64_t player, RankedRow row)
{
    rankedWritten.insert_or_assign(player, std::move(row));
}

std::optional<int64_t> KeptProfiles::LastRequest(int64_t player) const
{
    if (const auto mine = lastRequestsWritten.find(player); mine != lastRequestsWritten.end())
        return mine->second;
    const auto found = entries.find(player);
    return found == entries.end() ? std::nullopt : found->second.lastRequest;
}

void KeptProfiles::LastRequestWritten(int64_t player, int64_t time)
{
    lastRequestsWritten.insert_or_assign(player, time);
}

const NewestBattle* KeptProfiles::Battle(int64_t player) const
{
    // An empty battle found here means "read it from the database" and must not fall through to
    // the older kept one.
    if (const auto mine = battlesWritten.find(player); mine != battlesWritten.end())
        return mine->second ? &*mine->second : nullptr;
    const auto found = entries.find(player);
    return found == entries.end() || !found->second.battle ? nullptr : &*found->second.battle;
}

void KeptProfiles::BattleWritten(int64_t player, std::optional<NewestBattle> battle)
{
    battlesWritten.insert_or_assign(player, std::move(battle));
}

void KeptProfiles::Keep(int64_t player, std::shared_ptr<const StoredProfile> stored)
{
    if (!stored)
        return Drop(player);
    auto [entry, isNew] = entries.try_emplace(player);
    if (isNew) {
        entry->second.place = latestFirst.insert(latestFirst.begin(), player);
    } else {
        // Takes off the old profile's bytes only: the battle stays in the entry, and its bytes
        // stay in the total.
        bytes -= entry->second.bytes;
        // Splicing moves the node without making a new one, so the iterator in `place` stays
        // valid.
        latestFirst.splice(latestFirst.begin(), latestFirst, entry->second.place);
    }
    entry->second.bytes = stored->Bytes();
    bytes += entry->second.bytes;
    entry->second.stored = std::move(stored);
    // With a bound of 100, keeping 70 bytes beside an older 60 makes 130, so the older goes and 70
    // remain. A profile larger than the bound pushes out itself too, so the player may not be kept
    // on return.
    while (bytes > bound && !latestFirst.empty())
        Drop(latestFirst.back());
}

// Takes the number by value, as callers pass `latestFirst.back()`, whose node is erased here.
void KeptProfiles::Drop(int64_t player)
{
    const auto found = entries.find(player);
    if (found == entries.end())
        return;
    bytes -= found->second.bytes + found->second.battleBytes;
    // The list's node goes first, because the iterator to it lives in the entry erased next.
    latestFirst.erase(found->second.place);
    entries.erase(found);
}

} // namespace backend
