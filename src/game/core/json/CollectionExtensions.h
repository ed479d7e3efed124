#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Takes typed values out of the dictionaries of server answers. Its random picks are in tools/Chance.h.
namespace CollectionExtensions {

/// Sets `output` from one key of a dictionary and tells whether it could; if not, `output` stays as it is, and a
/// `necessary` value is reported in the log. Throws `ValueError` if `dictionary` is none.
///
/// `T` is a bool, int, int64_t, uint64_t, float, double or string; a named enumeration; a `shared_ptr` to a `ValueList`
/// or `ValueDictionary`; or `Value`. A JSON null gives an empty text or pointer, and fails for the numbers.
template <class T>
    requires(!std::is_enum_v<T>)
bool Extract(const engine::Value& dictionary, std::string_view key, T& output, bool necessary = true);

/// A name that the enumeration does not have fails without a word in the log.
template <engine::NamedEnum E>
bool Extract(const engine::Value& dictionary, std::string_view key, E& output, bool necessary = true)
{
    engine::Value found;
    const auto member =
        Extract(dictionary, key, found, necessary) ? engine::ParseEnum<E>(found.ToString(), true) : std::nullopt;
    output = member.value_or(output);
    return member.has_value();
}

template <class T>
T ExtractOrDefault(const engine::Value& dictionary, std::string_view key, T fallback = {})
{
    Extract(dictionary, key, fallback, false);
    return fallback;
}

inline std::string ExtractOrDefault(const engine::Value& dictionary, std::string_view key, const char* fallback)
{
    return ExtractOrDefault(dictionary, key, std::string(fallback));
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

std::string ToJsonString(const engine::Value& tree);

/// Reads a text after its big-endian count of bytes, and moves `position` on. Bytes that are too few are logged.
std::optional<std::string> StringFromPhotonBytes(std::span<const std::uint8_t> bytes, int& position);

} // namespace CollectionExtensions
