#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// FNV-1a's start and step in 64 bits, for a hash that takes its steps over its bytes in a way of its own.
constexpr std::uint64_t FNV_64_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_64_PRIME = 0x100000001b3;

/// FNV-1a over a text's bytes: quick for short names, and the same on every machine and in every build, so that a
/// value drawn from it may be stored.
constexpr std::uint32_t Fnv32(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char letter : text)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return hash;
}

constexpr std::uint64_t Fnv64(std::string_view text)
{
    std::uint64_t hash = FNV_64_OFFSET;
    for (const char letter : text)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * FNV_64_PRIME;
    return hash;
}

} // namespace engine
