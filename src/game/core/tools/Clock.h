#pragma once

#include "engine/base/LocalZone.h"
#include "game/Engine.h"

/// Countdown texts, and stamps that count from 1970.
namespace Clock {

inline constexpr int MINUTE_SECONDS = 60;
inline constexpr int HOUR_SECONDS = 60 * MINUTE_SECONDS;
inline constexpr int DAY_SECONDS = 24 * HOUR_SECONDS;
inline constexpr int MONTH_SECONDS = 30 * DAY_SECONDS;
inline constexpr int YEAR_SECONDS = 365 * DAY_SECONDS;

/// The names of the units, as the last `GetSeparatedTime` chose them.
inline std::string daysTitle;
inline std::string hoursTitle;
inline std::string minutesTitle;
inline std::string secondsTitle;

struct SeparatedTime {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

/// With `isIgnoreAsian` the Asian languages get Latin letters for the units.
SeparatedTime GetSeparatedTime(std::int64_t seconds, bool isIgnoreAsian = false);

/// The two largest units: "1h 0m", or trimmed "1 h".
std::string GetTimerString(std::int64_t seconds, bool trimmedResult = false, bool isIgnoreAsian = false);

/// "1d 1:01:01"
std::string GetFullTimerString(std::int64_t seconds);

/// The date is in UTC.
CalendarTime UnixTimeStampToDateTime(double seconds);
double DateTimeToUnixTimeStamp(const CalendarTime& date, DateKind kind);

} // namespace Clock
