/*
 * Converts between calendar fields, milliseconds from 1970 and text. Everything meets in the
 * millisecond count: chrono does the calendar arithmetic on it, and ICU reads and writes it as
 * text. FromUnixMilliseconds() checks the range for each conversion into fields, so parsing and
 * adding seconds go through it too.
 */
#include "engine/base/CalendarTime.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine {

namespace chrono = std::chrono;

namespace {

// The first millisecond of the year 1 and the last of the year 9999.
constexpr std::int64_t FIRST_MILLISECOND = -62'135'596'800'000;
constexpr std::int64_t LAST_MILLISECOND = 253'402'300'799'999;

// Rounds down, not towards zero: -1 ms belongs to 31 December 1969, which leaves a time of day of
// 86,399,999 ms and never a negative one.
chrono::sys_days DayOf(std::int64_t unixMilliseconds)
{
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(unixMilliseconds)));
}

std::unique_ptr<icu::SimpleDateFormat> MakeFormat(std::string_view pattern, std::string_view culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(culture.empty() ? "en_US" : std::string(culture).c_str());
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), locale, status);
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), locale, status);
    // No Julian dates before 1582.
    calendar.setGregorianChange(2.0 * FIRST_MILLISECOND, status);
    // One check is enough, since ICU's calls do nothing once the status holds a failure.
    if (U_FAILURE(status))
        throw std::invalid_argument(fmt::format("'{}' is no date pattern", pattern));
    format->setCalendar(calendar);
    // The calendar holds this setting, so it must come after setCalendar(). It makes a month 13
    // fail instead of carrying over.
    format->setLenient(false);
    return format;
}

/// Making a format reads the locale's data and costs far more than using it, and a parse may try ten of them. ICU's
/// formats are not to be shared between threads, so each thread keeps its own.
const icu::SimpleDateFormat& Format(std::string_view pattern, std::string_view culture)
{
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::SimpleDateFormat>, std::less<>>
        made;
    auto [found, isNew] = made.try_emplace({std::string(pattern), std::string(culture)});
    if (isNew) {
        try {
            found->second = MakeFormat(pattern, culture);
        } catch (...) {
            // The entry was made before its format. Left in place, it would give the next caller a
            // null pointer.
            made.erase(found);
            throw;
        }
    }
    return *found->second;
}

} // namespace

CalendarTime CalendarTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    if (milliseconds < FIRST_MILLISECOND || milliseconds > LAST_MILLISECOND)
        throw std::out_of_range(fmt::format("{} ms from 1970 is outside the calendar", milliseconds));
    const chrono::sys_days midnight = DayOf(milliseconds);
    const chrono::year_month_day date(midnight);
    // For 3,661,001 ms the divisions below give 1 hour, 1 minute, 1 second and 1 ms.
    const int ofDay = static_cast<int>((chrono::milliseconds(milliseconds) - midnight.time_since_epoch()).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ofDay / 3'600'000,
            .minute = ofDay / 60'000 % 60,
            .second = ofDay / 1000 % 60,
            .millisecond = ofDay % 1000};
}

CalendarTime CalendarTime::FromUnixSeconds(double seconds)
{
    return FromUnixMilliseconds(RoundToLong(seconds * 1000));
}

std::optional<CalendarTime> CalendarTime::Parse(std::string_view text)
{
    const std::string plain = Text::Replace(Text::Trim(text), " ", "T");
    // The order does not matter, because a pattern has to use up the whole text. "2024-05-06
    // 07:08" fails with both clocks that have seconds and matches the third without an offset. XXX
    // takes "+02:00" and XX takes "+0200"; both take "Z".
    for (const char* clock : {"'T'HH:mm:ss", "'T'HH:mm:ss.SSS", "'T'HH:mm"})
        for (const char* offset : {"", "XXX", "XX"})
            if (const auto time = Parse(plain, fmt::format("yyyy-MM-dd{}{}", clock, offset)))
                return time;
    return Parse(plain, "yyyy-MM-dd");
}

std::optional<CalendarTime> CalendarTime::Parse(std::string_view text, std::string_view pattern)
{
    const auto characters = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position;
    const UDate moment = Format(pattern, {}).parse(characters, position);
    // A failed parse leaves the position at 0, which differs from the length of any text but an
    // empty one, so that is refused separately. Text left over after the match is refused as well.
    if (text.empty() || position.getIndex() != characters.length() || moment < FIRST_MILLISECOND ||
        moment > LAST_MILLISECOND)
        return std::nullopt;
    return FromUnixMilliseconds(ToLong(moment));
}

std::int64_t CalendarTime::UnixMilliseconds() const
{
    // Counting months from January carries them into the year: month 14 of 2023 is February 2024.
    // Days are added as a plain count, so 30 February 2023 becomes 2 March.
    const chrono::sys_days firstOfMonth = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
    const std::int64_t days = firstOfMonth.time_since_epoch().count() + day - 1;
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

std::int64_t CalendarTime::UnixSeconds() const
{
    // Rounds down, so that -1 ms lies in second -1 and not in second 0.
    return chrono::floor<chrono::seconds>(chrono::milliseconds(UnixMilliseconds())).count();
}

CalendarTime CalendarTime::PlusSeconds(double seconds) const
{
    // A double holds every millisecond count of the calendar exactly. A sum outside the calendar
    // throws.
    return FromUnixMilliseconds(RoundToLong(static_cast<double>(UnixMilliseconds()) + seconds * 1000));
}

std::string CalendarTime::ToString(std::string_view pattern, std::string_view culture) const
{
    icu::UnicodeString characters;
    std::string text;
    return Format(pattern, culture).format(static_cast<UDate>(UnixMilliseconds()), characters).toUTF8String(text);
}

} // namespace engine
