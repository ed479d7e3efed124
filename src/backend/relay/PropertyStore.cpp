/*
 * Keeps properties as bytes and counts their cost, so that Merge can judge a whole list of changes
 * before it applies any of it.
 */
#include "backend/relay/PropertyStore.h"

#include <unordered_set>

namespace backend {
namespace {

constexpr std::size_t MAX_CHANGES = 2048;
/// What an entry costs beyond its key and value, so that tiny ones are bounded too.
constexpr std::size_t ENTRY_BYTES = 16;

std::size_t Cost(const std::string& key, const WireBytes& value)
{
    // A two-byte key with a five-byte value costs 16 + 2 + 5 = 23.
    return ENTRY_BYTES + key.size() + value.size();
}

} // namespace

bool PropertyStore::Merge(const protocol::PropertyList& changes)
{
    Demand(changes.size() <= MAX_CHANGES);
    std::unordered_set<std::string_view> keys;
    std::size_t bytesAfter = bytes;
    for (const protocol::Property& change : changes) {
        // A repeated key would have its old cost subtracted twice, and the unsigned total could
        // wrap.
        Demand(keys.insert(change.key).second);
        if (const WireBytes* old = values.Find(change.key))
            bytesAfter -= Cost(change.key, *old);
        // A null removes the key, so it adds no cost.
        if (!change.IsNull())
            bytesAfter += Cost(change.key, change.value);
    }
    // Only the final size counts: a list may add much if it removes enough.
    if (bytesAfter > maxBytes)
        return false;

    bytes = bytesAfter;
    for (const protocol::Property& change : changes) {
        if (change.IsNull())
            values.Remove(change.key);
        else
            values.Set(change.key, change.value);
    }
    return true;
}

protocol::PropertyList PropertyStore::All() const
{
    protocol::PropertyList list;
    for (const auto& [key, value] : values)
        list.push_back({key, value});
    return list;
}

protocol::PropertyList PropertyStore::Only(const std::vector<std::string>& keys) const
{
    protocol::PropertyList list;
    for (const auto& [key, value] : values) {
        if (std::ranges::find(keys, key) != keys.end())
            list.push_back({key, value});
    }
    return list;
}

protocol::PropertyList PropertyStore::Undoing(const protocol::PropertyList& changes) const
{
    // A key that is absent now is undone by a null, which removes it. The values are read as they
    // stand, so this serves only while the changes are not applied.
    const WireBytes null = {static_cast<std::uint8_t>(engine::WireKind::Null)};
    protocol::PropertyList list;
    for (const protocol::Property& change : changes)
        list.push_back({change.key, values.GetOr(change.key, null)});
    return list;
}

} // namespace backend
