#pragma once

#include "engine/base/CalendarTime.h"
#include "engine/base/Enum.h"
#include "engine/value/Value.h"
#include "game/Engine.h"

namespace engine {
struct Culture;
}

namespace DateTimeExtensions {

/// "09:05:03"
std::string GetTimeString(const CalendarTime& dateTime);

/// Whole days since 1970, cut towards zero.
int TotalDays(const CalendarTime& dateTime);

} // namespace DateTimeExtensions

namespace MissingExtensions {

std::string ToShortDateString(const CalendarTime& dateTime);

} // namespace MissingExtensions

namespace DecimalExtensions {

/// The culture that is at home with a currency, by its code in any case; null for an unknown one.
const Culture* ISOCurrenciesToACultureMap(std::string_view currencyCode);

/// As the currency's home writes it, or else "1234.50 XYZ".
std::string FormatCurrency(double amount, std::string_view currencyCode);

} // namespace DecimalExtensions

namespace EnumExtensions {

std::string SeparateWords(std::string_view name, bool firstWordBeginUpperCase);
std::string Abbreviate(std::string_view name);

/// `ApplicationPaused` gives "Application Paused".
template <NamedEnum E>
std::string ToFriendlyString(E source, bool firstWordBeginUpperCase = false)
{
    return SeparateWords(EnumName(source), firstWordBeginUpperCase);
}

/// `ApplicationPaused` gives "AP".
template <NamedEnum E>
std::string ToAbbreviationString(E source)
{
    return Abbreviate(EnumName(source));
}

/// Whether two sets of `Game` flags share a product.
template <NamedEnum E>
bool IsGame(E source, E requiredMode)
{
    return (EnumNumber(source) & EnumNumber(requiredMode)) != 0;
}

/// A name in any case, names with commas between them, or a number; anything else throws.
template <NamedEnum E>
E ToEnum(const Value& value)
{
    if (value.IsNull())
        throw MissingReference("ToEnum: there is no value");
    return engine::ToEnum<E>(value.ToString(), true);
}

} // namespace EnumExtensions
