/*
 * Splits a number of seconds into days, hours, minutes and seconds, formats them as countdown
 * texts, and converts between dates and Unix stamps. The unit names are shared variables that
 * `GetSeparatedTime` sets on each call, so both text functions call it before they read them. A
 * later call with another `isIgnoreAsian` or language changes the names for all readers.
 */
#include "game/core/tools/Clock.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/ui/localisation/Localizer.h"

namespace Clock {
namespace {

void ChooseTitles(bool isIgnoreAsian)
{
    // Both conditions are needed: without the flag, or in other languages, the localized names are
    // used.
    const bool latin = isIgnoreAsian && Localizer::IsAsianFont(Localizer::Language());
    daysTitle = latin ? "d" : Localizer::GetText("TimeDays");
    hoursTitle = latin ? "h" : Localizer::GetText("TimeHours");
    minutesTitle = latin ? "m" : Localizer::GetText("TimeMinutes");
    secondsTitle = latin ? "s" : Localizer::GetText("TimeSeconds");
}

} // namespace

SeparatedTime GetSeparatedTime(std::int64_t seconds, bool isIgnoreAsian)
{
    ChooseTitles(isIgnoreAsian);
    // Each remainder drops the larger units: 90061 gives 1 day, 1 hour, 1 minute and 1 second.
    return {seconds / DAY_SECONDS, seconds % DAY_SECONDS / HOUR_SECONDS, seconds % HOUR_SECONDS / MINUTE_SECONDS,
            seconds % MINUTE_SECONDS};
}

std::string GetTimerString(std::int64_t seconds, bool trimmedResult, bool isIgnoreAsian)
{
    const SeparatedTime time = GetSeparatedTime(seconds, isIgnoreAsian);
    const auto part = [&](std::int64_t number, const std::string& title) {
        return fmt::format("{}{}{}", number, trimmedResult ? " " : "", title);
    };
    const auto twoParts = [&](std::int64_t large, const auto& largeTitle, std::int64_t small, const auto& smallTitle) {
        // When trimmed, a small part of 0 is left out and `Trim` removes the space it leaves: 3600
        // gives "1 h", but 3660 gives "1 h 1 m".
        return Text::Trim(part(large, largeTitle) + " " + (trimmedResult && small == 0 ? "" : part(small, smallTitle)));
    };

    if (time.days > 0)
        return twoParts(time.days, daysTitle, time.hours, hoursTitle);
    if (time.hours > 0)
        return twoParts(time.hours, hoursTitle, time.minutes, minutesTitle);
    // Minutes stay even at 0, so 45 seconds read "0m 45s".
    return twoParts(time.minutes, minutesTitle, time.seconds, secondsTitle);
}

std::string GetFullTimerString(std::int64_t seconds)
{
    const SeparatedTime time = GetSeparatedTime(seconds);
    const std::string days = time.days > 0 ? ToText(time.days) + daysTitle : "";
    // Without days the text would start with the separating space, so 59 seconds become "0:00:59".
    return Text::TrimStart(Format("{0} {1}:{2:D2}:{3:D2}", days, time.hours, time.minutes, time.seconds));
}

CalendarTime UnixTimeStampToDateTime(double seconds)
{
    return CalendarTime::FromUnixSeconds(seconds);
}

double DateTimeToUnixTimeStamp(const CalendarTime& date, DateKind kind)
{
    // Rounds down before 1970 too: -1 ms gives -1, where integer division would give 0.
    return std::floor(static_cast<double>(LocalZone::ToUtc(date, kind).UnixMilliseconds()) / 1000);
}

} // namespace Clock
