#pragma once

#include "engine/realtime/WireValue.h"

#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

namespace engine {

static_assert(std::endian::native == std::endian::little, "Numbers are packed as they lie in memory");

/// A record that lists its members once, for both directions: `void Pack(auto& pack) { pack(a, b); }`.
template <class T, class Direction>
concept Packable = requires(T record, Direction& direction) { record.Pack(direction); };

/// Appends numbers, texts, lists and records to a run of bytes.
class Packer {
public:
    Packer() = default;
    /// Writes over `reused`, keeping what it has taken of the heap.
    explicit Packer(WireBytes reused) : bytes(std::move(reused)) { bytes.clear(); }

    template <class... T>
    void operator()(const T&... items)
    {
        (Put(items), ...);
    }

    /// Seven bits a byte, the lowest first.
    void PutCount(std::size_t count)
    {
        for (; count >= 0x80; count >>= 7)
            bytes.push_back(static_cast<std::uint8_t>(count | 0x80));
        bytes.push_back(static_cast<std::uint8_t>(count));
    }

    WireBytes Take() { return std::move(bytes); }

private:
    template <class T>
    void Put(const T& item)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Append(&item, sizeof item);
        } else if constexpr (std::same_as<T, std::string> || std::same_as<T, WireBytes>) {
            PutCount(item.size());
            Append(item.data(), item.size());
        } else if constexpr (std::same_as<T, Vector2>) {
            (*this)(item.x, item.y);
        } else if constexpr (std::same_as<T, Vector3>) {
            (*this)(item.x, item.y, item.z);
        } else if constexpr (std::same_as<T, Quaternion>) {
            (*this)(item.x, item.y, item.z, item.w);
        } else if constexpr (Packable<T, Packer>) {
            const_cast<T&>(item).Pack(*this);
        } else if constexpr (!std::is_empty_v<T>) {
            PutCount(item.size());
            for (const auto& element : item)
                Put(element);
        }
    }

    void Append(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }

    WireBytes bytes;
};

/// Reads what a `Packer` wrote, from bytes that nobody vouches for: whatever does not fit throws `WireError`.
/// An enumeration may come out with any number.
class Unpacker {
public:
    explicit Unpacker(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    template <class... T>
    void operator()(T&... items)
    {
        (Fill(items), ...);
    }

    template <class T>
    T Read()
    {
        T item{};
        Fill(item);
        return item;
    }

    /// Every element takes at least a byte, which bounds what a count can make the reader allocate.
    std::size_t ReadCount()
    {
        std::size_t count = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            count |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80 && count <= rest.size())
                return count;
            if (byte < 0x80)
                break;
        }
        throw WireError("A count exceeds its packet");
    }

    bool AtEnd() const { return rest.empty(); }

private:
    template <class T>
    void Fill(T& item)
    {
        if constexpr (std::same_as<T, bool>) {
            item = Read<std::uint8_t>() != 0;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            std::memcpy(&item, Consume(sizeof item).data(), sizeof item);
        } else if constexpr (std::same_as<T, std::string> || std::same_as<T, WireBytes>) {
            const auto content = Consume(ReadCount());
            item.assign(content.begin(), content.end());
        } else if constexpr (std::same_as<T, Vector2>) {
            (*this)(item.x, item.y);
        } else if constexpr (std::same_as<T, Vector3>) {
            (*this)(item.x, item.y, item.z);
        } else if constexpr (std::same_as<T, Quaternion>) {
            (*this)(item.x, item.y, item.z, item.w);
        } else if constexpr (Packable<T, Unpacker>) {
            item.Pack(*this);
        } else if constexpr (!std::is_empty_v<T>) {
            for (std::size_t count = ReadCount(); count > 0; --count)
                Fill(item.emplace_back());
        }
    }

    std::span<const std::uint8_t> Consume(std::size_t size)
    {
        if (size > rest.size())
            throw WireError("A packet ends too early");
        const auto consumed = rest.first(size);
        rest = rest.subspan(size);
        return consumed;
    }

    std::span<const std::uint8_t> rest;
};

} // namespace engine
