/*
 * Turns dates, money and enumeration names into text for display. Currency formatting looks up a
 * culture by currency code and keeps each answer for later calls. Enumeration names are split or
 * shortened one character at a time, by looking at the case of ASCII letters.
 */
#include "game/core/extensions/TextExtensions.h"

#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/core/tools/Clock.h"

#include <map>

std::string DateTimeExtensions::GetTimeString(const CalendarTime& dateTime)
{
    return fmt::format("{:02}:{:02}:{:02}", dateTime.hour, dateTime.minute, dateTime.second);
}

int DateTimeExtensions::TotalDays(const CalendarTime& dateTime)
{
    return static_cast<int>(dateTime.UnixMilliseconds() / 1000 / Clock::DAY_SECONDS);
}

// The program's own culture is always the invariant one.
std::string MissingExtensions::ToShortDateString(const CalendarTime& dateTime)
{
    return dateTime.ToString(Culture::Invariant().shortDatePattern);
}

namespace DecimalExtensions {

const Culture* ISOCurrenciesToACultureMap(std::string_view currencyCode)
{
    // Unknown codes are kept too, as empty entries, so each code is looked up once. Map entries do
    // not move when others are added, so the returned pointers stay valid.
    static std::map<std::string, std::optional<Culture>> cultures;
    const auto [entry, isNew] = cultures.try_emplace(Text::Upper(currencyCode));
    std::optional<Culture>& culture = entry->second;
    if (isNew)
        culture = Culture::OfCurrency(currencyCode);
    return culture ? &*culture : nullptr;
}

std::string FormatCurrency(double amount, std::string_view currencyCode)
{
    if (const Culture* culture = ISOCurrenciesToACultureMap(currencyCode))
        return ToText(amount, "C", *culture);
    return ToText(amount, "F2") + " " + Text::Upper(currencyCode);
}

} // namespace DecimalExtensions

namespace EnumExtensions {
namespace {

bool IsCapital(char character)
{
    return character >= 'A' && character <= 'Z';
}

bool IsSmall(char character)
{
    return character >= 'a' && character <= 'z';
}

bool BeginsWord(char before, char character, char after)
{
    // A capital after a capital begins a word only if a small letter follows: XMLFile splits
    // before the F, while the D of PlayerID stays with its I.
    if (IsCapital(character))
        return !IsCapital(before) || IsSmall(after);
    // A digit or sign begins a word only straight after a letter, so Level10 gives Level 10.
    return (IsCapital(before) || IsSmall(before)) && !IsSmall(character);
}

} // namespace

std::string SeparateWords(std::string_view name, bool firstWordBeginUpperCase)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The first character never gets a space before it, and the zero character stands in for
        // the one after the last.
        if (i > 0 && BeginsWord(name[i - 1], name[i], i + 1 < name.size() ? name[i + 1] : '\0'))
            words += ' ';
        words += name[i];
    }
    if (firstWordBeginUpperCase && !words.empty())
        return Text::Upper(Text::Left(words, 1)) + Text::Substring(words, 1);
    return words;
}

std::string Abbreviate(std::string_view name)
{
    std::string letters;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char character = name[i];
        // The first character also counts when it is a small letter, a digit or an underscore, so
        // idleState gives iS. Later digits are dropped.
        if (IsCapital(character) || (i == 0 && (IsSmall(character) || Text::IsDigit(character) || character == '_')))
            letters += character;
    }
    return letters;
}

} // namespace EnumExtensions
