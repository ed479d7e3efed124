#include "backend/game_server/KeptProfiles.h"

#include "backend/game_server/Database.h"

#include <algorithm>

namespace backend {

void StoredProfile::Index()
{
    byKey.resize(members.size());
    for (uint32_t place = 0; place < byKey.size(); ++place)
        byKey[place] = place;
    std::ranges::sort(byKey, {}, [&](uint32_t place) { return std::string_view(members[place].key); });
}

int StoredProfile::Find(std::string_view key) const
{
    const auto found =
        std::ranges::lower_bound(byKey, key, {}, [&](uint32_t place) { return std::string_view(members[place].key); });
    return found != byKey.end() && members[*found].key == key ? static_cast<int>(*found) : -1;
}

std::string StoredProfile::ReckonedName(std::string_view key, std::string_view what)
{
    // No member's name holds a line break.
    std::string name(key);
    name += '\n';
    name += what;
    return name;
}

size_t StoredProfile::Bytes() const
{
    size_t total = sizeof(StoredProfile) + data.capacity() + notes.capacity() + members.capacity() * sizeof(Member) +
                   byKey.capacity() * sizeof(uint32_t);
    for (const Member& member : members)
        total += member.key.capacity() > 15 ? member.key.capacity() : 0;
    if (unitIds)
        total += unitIds->capacity() * sizeof(std::string);
    // A node of a map, with its two short names.
    constexpr size_t RECKONED_BYTES = 128;
    total += reckoned.size() * RECKONED_BYTES;
    return total;
}

bool KeptProfiles::Follow(Database& db)
{
    // The number moves with every commit of another connection, and never with this one's own.
    const int64_t version = db.Count("PRAGMA data_version");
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
        if (player == caller || entries.contains(player))
            Keep(player, std::move(stored));
    }
    if (callers && !written.contains(caller))
        Keep(caller, std::move(callers));
    written.clear();
}

void KeptProfiles::Undone(int64_t caller)
{
    for (const auto& [player, stored] : written)
        Drop(player);
    written.clear();
    Drop(caller);
}

void KeptProfiles::Keep(int64_t player, std::shared_ptr<const StoredProfile> stored)
{
    if (!stored)
        return Drop(player);
    auto [entry, isNew] = entries.try_emplace(player);
    if (isNew) {
        entry->second.place = latestFirst.insert(latestFirst.begin(), player);
    } else {
        bytes -= entry->second.bytes;
        latestFirst.splice(latestFirst.begin(), latestFirst, entry->second.place);
    }
    entry->second.bytes = stored->Bytes();
    bytes += entry->second.bytes;
    entry->second.stored = std::move(stored);
    while (bytes > bound && !latestFirst.empty())
        Drop(latestFirst.back());
}

void KeptProfiles::Drop(int64_t player)
{
    const auto found = entries.find(player);
    if (found == entries.end())
        return;
    bytes -= found->second.bytes;
    latestFirst.erase(found->second.place);
    entries.erase(found);
}

} // namespace backend
