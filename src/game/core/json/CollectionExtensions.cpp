/*
 * Reads typed values out of parsed dictionaries and length-prefixed texts out of raw bytes.
 * Extract finds the key, passes the value to Convert, and writes the output only when the
 * conversion worked. Failures come back as false or an empty optional, and the log says why where
 * the caller needs the value.
 */
#include "game/core/json/CollectionExtensions.h"

#include "engine/base/Text.h"
#include "engine/value/Json.h"
#include "game/core/events/PayloadBytes.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/Log.h"

namespace CollectionExtensions {
namespace {

using ListPointer = std::shared_ptr<ValueList>;
using DictionaryPointer = std::shared_ptr<ValueDictionary>;

// How the log names what was expected.
template <class T>
constexpr const char* TYPE_NAME = "Object";
template <>
constexpr const char* TYPE_NAME<bool> = "Boolean";
template <>
constexpr const char* TYPE_NAME<int> = "Int32";
template <>
constexpr const char* TYPE_NAME<std::int64_t> = "Int64";
template <>
constexpr const char* TYPE_NAME<std::uint64_t> = "UInt64";
template <>
constexpr const char* TYPE_NAME<float> = "Single";
template <>
constexpr const char* TYPE_NAME<double> = "Double";
template <>
constexpr const char* TYPE_NAME<std::string> = "String";
template <>
constexpr const char* TYPE_NAME<ListPointer> = "List";
template <>
constexpr const char* TYPE_NAME<DictionaryPointer> = "Dictionary";

// An empty optional means the value has the wrong type. A null is different: for lists,
// dictionaries and strings it gives a filled optional holding an empty pointer or text, so Extract
// succeeds and overwrites the output.
template <class T>
std::optional<T> Convert(const Value& value)
{
    if constexpr (std::same_as<T, Value>)
        return value;
    else if constexpr (std::same_as<T, ListPointer>)
        return value.IsNull() || value.IsList() ? std::optional(value.SharedList()) : std::nullopt;
    else if constexpr (std::same_as<T, DictionaryPointer>)
        return value.IsNull() || value.IsDictionary() ? std::optional(value.SharedDictionary()) : std::nullopt;
    else if constexpr (std::same_as<T, std::string>)
        return value.IsNull() ? "" : ConvertValue<T>(value);
    else
        return ConvertValue<T>(value);
}

} // namespace

template <class T>
    requires(!std::is_enum_v<T>)
bool Extract(const Value& dictionary, std::string_view key, T& output, bool necessary)
{
    // A missing key is told apart from a key that holds null: the first fails here, the second
    // goes on to Convert.
    const Value* found = dictionary.AsDictionary().Find(key);
    if (!found) {
        if (necessary)
            Log::Error(fmt::format("Dictionary parsing error. No value with key '{}'", key));
        return false;
    }

    std::optional<T> converted = Convert<T>(*found);
    // The output is assigned only on success. ExtractOrDefault relies on this, as it passes its
    // fallback in as the output.
    if (converted)
        output = std::move(*converted);
    else if (necessary)
        Log::Error(fmt::format("Dictionary parsing error. Value with key '{}' is {}, {} expected.", key,
                               TypeNameOf(*found), TYPE_NAME<T>));
    return converted.has_value();
}

// The template's body is visible only in this source, so callers can link only against the types
// listed here. A new type needs a line here, and a TYPE_NAME if the log is to call it something
// other than Object.
template bool Extract(const Value&, std::string_view, bool&, bool);
template bool Extract(const Value&, std::string_view, int&, bool);
template bool Extract(const Value&, std::string_view, std::int64_t&, bool);
template bool Extract(const Value&, std::string_view, std::uint64_t&, bool);
template bool Extract(const Value&, std::string_view, float&, bool);
template bool Extract(const Value&, std::string_view, double&, bool);
template bool Extract(const Value&, std::string_view, std::string&, bool);
template bool Extract(const Value&, std::string_view, ListPointer&, bool);
template bool Extract(const Value&, std::string_view, DictionaryPointer&, bool);
template bool Extract(const Value&, std::string_view, Value&, bool);

std::string ToJsonString(const Value& tree)
{
    return Json::Write(tree);
}

// Only a WireError is caught and turned into an empty result; other exceptions reach the caller.
std::optional<std::string> StringFromPhotonBytes(std::span<const std::uint8_t> bytes, int& position)
{
    try {
        PayloadBytes reader(bytes, position);
        int length = 0;
        reader.BigEndian(length);
        // The position moves in two steps, past the count and then past the text. From 10, a count
        // of 5 takes it to 14 and then 19. If taking the text throws, it stays just after the
        // count.
        position += sizeof(length);

        const std::span<const std::uint8_t> text = reader.Take(length);
        position += length;
        return Text::Encode(Text::Decode(std::string(text.begin(), text.end())));
    } catch (const WireError& error) {
        Log::Error(fmt::format("Exception: {}\nStringFromPhotonBytes", error.what()));
        return std::nullopt;
    }
}

} // namespace CollectionExtensions
