#pragma once

#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A hash map that is walked in the order in which its keys were added. References and iterators stay good until
/// their own entry is removed. Reading changes nothing, so several threads may read at once.
template <class Key, class Mapped,
          class Hash = std::hash<std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial)
    {
        for (const auto& [key, mapped] : initial)
            Set(key, mapped);
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries) { IndexIfLarge(); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Null if the key is absent.
    Mapped* Find(KeyView key)
    {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    const Mapped* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(KeyView key) const { return Find(key) != nullptr; }
    Mapped GetOr(KeyView key, Mapped fallback = {}) const
    {
        const Mapped* found = Find(key);
        return found ? *found : std::move(fallback);
    }
    /// Throws std::out_of_range if the key is absent.
    Mapped& At(KeyView key)
    {
        if (Mapped* found = Find(key))
            return *found;
        throw std::out_of_range("There is no key " + Quote(key));
    }
    const Mapped& At(KeyView key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// Adds a default entry if the key is absent.
    Mapped& operator[](KeyView key)
    {
        const Lookup found = Look(key);
        return found.entry != end() ? found.entry->second : Append(key, Mapped{}, found.hash);
    }
    /// A key that is there keeps its place.
    Mapped& Set(KeyView key, Mapped mapped)
    {
        const Lookup found = Look(key);
        return found.entry != end() ? found.entry->second = std::move(mapped)
                                    : Append(key, std::move(mapped), found.hash);
    }
    /// Throws std::invalid_argument if the key is there.
    Mapped& Add(KeyView key, Mapped mapped)
    {
        const Lookup found = Look(key);
        if (found.entry != end())
            throw std::invalid_argument("There already is a key " + Quote(key));
        return Append(key, std::move(mapped), found.hash);
    }
    bool TryAdd(KeyView key, Mapped mapped)
    {
        const Lookup found = Look(key);
        if (found.entry != end())
            return false;
        Append(key, std::move(mapped), found.hash);
        return true;
    }
    bool Remove(KeyView key)
    {
        const auto entry = find(key);
        if (entry == end())
            return false;
        erase(entry);
        return true;
    }

    /// Copies, so the map may change while they are walked.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Mapped> Values() const
    {
        std::vector<Mapped> values;
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    // What the standard containers have.
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(KeyView key) const { return Contains(key); }
    Mapped& at(KeyView key) { return At(key); }
    const Mapped& at(KeyView key) const { return At(key); }
    void clear()
    {
        index.clear();
        entries.clear();
    }
    iterator find(KeyView key) { return Look(key).entry; }
    const_iterator find(KeyView key) const { return const_cast<OrderedMap*>(this)->find(key); }
    std::size_t erase(KeyView key) { return Remove(key); }
    iterator erase(const_iterator entry)
    {
        for (auto [slot, last] = index.equal_range(Hash{}(entry->first)); slot != last; ++slot) {
            if (slot->second == entry) {
                index.erase(slot);
                break;
            }
        }
        return entries.erase(entry);
    }

    /// The order doesn't count.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        for (const auto& [key, mapped] : a) {
            const Mapped* other = b.Find(key);
            if (!other || !(*other == mapped))
                return false;
        }
        return a.size() == b.size();
    }

private:
    /// Most maps are so small that a search is cheaper than an index.
    static constexpr std::size_t MAX_UNINDEXED = 8;

    static std::string Quote(KeyView key)
    {
        if constexpr (std::is_same_v<Key, std::string> || std::is_arithmetic_v<Key>)
            return fmt::format("'{}'", key);
        else if constexpr (std::is_enum_v<Key>)
            return fmt::format("number {}", static_cast<long long>(key));
        else
            return "like that";
    }

    /// An entry, or the end, and the key's hash if the map is indexed, so that an entry added next needn't hash it
    /// again.
    struct Lookup {
        iterator entry;
        std::size_t hash = 0;
    };

    Lookup Look(KeyView key)
    {
        if (index.empty()) {
            auto entry = begin();
            while (entry != end() && !(entry->first == key))
                ++entry;
            return {entry};
        }
        const std::size_t hash = Hash{}(key);
        for (auto [slot, last] = index.equal_range(hash); slot != last; ++slot)
            if (slot->second->first == key)
                return {slot->second, hash};
        return {end(), hash};
    }

    /// `hash` is the key's, as `Look` gave it.
    Mapped& Append(KeyView key, Mapped&& mapped, std::size_t hash)
    {
        const auto entry = entries.emplace(entries.end(), Key(key), std::move(mapped));
        if (index.empty())
            IndexIfLarge();
        else
            index.emplace(hash, entry);
        return entry->second;
    }

    void IndexIfLarge()
    {
        if (entries.size() > MAX_UNINDEXED)
            for (auto entry = begin(); entry != end(); ++entry)
                index.emplace(Hash{}(entry->first), entry);
    }

    std::list<value_type> entries;
    std::unordered_multimap<std::size_t, iterator> index; ///< By hash: of every entry, or empty.
};

} // namespace engine
