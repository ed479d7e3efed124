/*
 * Turns a scalar `Value` into the requested C++ type, or into nothing when it doesn't fit.
 * `ConvertValue` turns away null and containers, then picks its branch at compile time: texts go
 * to a parser, other kinds to the value's own conversion. Unsigned and floating-point targets go
 * through the two helpers, which add the upper half of the unsigned range and digit groups.
 */
#include "game/core/json/Conversion.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

using namespace engine;

namespace {

// Commas are dropped only between the first digit and the first ".", "e" or "E": "-1,234.5"
// becomes "-1234.5", while a comma in the fraction stays for the parser to judge.
std::optional<double> ParseGrouped(std::string text)
{
    const auto wholeEnd = text.begin() + std::min(text.find_first_of(".eE"), text.size());
    const auto firstDigit = std::find_if(text.begin(), wholeEnd, [](char c) { return c >= '0' && c <= '9'; });
    text.erase(std::remove(firstDigit, wholeEnd, ','), wholeEnd);
    return Text::ParseDouble(text);
}

std::optional<std::uint64_t> ToUnsigned(const Value& value)
{
    if (const auto number = value.ToLong())
        return *number >= 0 ? std::optional<std::uint64_t>(*number) : std::nullopt;
    if (!value.IsText())
        return std::nullopt;

    const std::string digits = Text::Trim(value.AsText());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The terminator test demands that the whole text was used, so "12x" gives nothing.
    // `from_chars` itself reports a minus sign, an empty text and anything above
    // 18446744073709551615 as errors.
    return error == std::errc() && *end == '\0' ? std::optional(number) : std::nullopt;
}

} // namespace

template <class T>
std::optional<T> ConvertValue(const Value& value)
{
    if (value.IsNull() || value.IsList() || value.IsDictionary())
        return std::nullopt;

    if constexpr (std::same_as<T, bool>)
        return value.IsText() ? Text::ParseBool(value.AsText()) : value.ToBool();
    else if constexpr (std::same_as<T, int>)
        return value.IsText() ? Text::ParseInt(value.AsText()) : value.ToInt();
    else if constexpr (std::same_as<T, std::int64_t>)
        return value.IsText() ? Text::ParseLong(value.AsText()) : value.ToLong();
    else if constexpr (std::same_as<T, std::uint64_t>)
        return ToUnsigned(value);
    else if constexpr (std::floating_point<T>)
        return value.IsText() ? ParseGrouped(value.AsText()) : value.ToDouble();
    else
        return value.ToString();
}

// The template's body is visible only here, so a further target type needs its own line or its
// callers fail to link.
template std::optional<bool> ConvertValue(const Value&);
template std::optional<int> ConvertValue(const Value&);
template std::optional<std::int64_t> ConvertValue(const Value&);
template std::optional<std::uint64_t> ConvertValue(const Value&);
template std::optional<float> ConvertValue(const Value&);
template std::optional<double> ConvertValue(const Value&);
template std::optional<std::string> ConvertValue(const Value&);

const char* TypeNameOf(const Value& value)
{
    // Indexed by the numeric kind, so the names must keep the order of the kinds.
    constexpr const char* BY_KIND[] = {"Null", "Boolean", "Int64", "Double", "String", "List", "Dictionary"};
    return BY_KIND[static_cast<int>(value.GetKind())];
}
