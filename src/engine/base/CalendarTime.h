#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment as the Gregorian calendar writes it. It knows no zone: add the local offset before converting.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// These throw std::out_of_range outside the years 1 to 9999.
    static CalendarTime FromUnixMilliseconds(std::int64_t milliseconds);
    static CalendarTime FromUnixSeconds(double seconds);
    /// Reads ISO 8601: a date, and optionally a time after "T" or a space. With an offset, the result is UTC.
    static std::optional<CalendarTime> Parse(std::string_view text);
    /// Reads exactly what ToString() writes with that pattern.
    static std::optional<CalendarTime> Parse(std::string_view text, std::string_view pattern);

    /// A field beyond its range carries over into the next larger one.
    std::int64_t UnixMilliseconds() const;
    std::int64_t UnixSeconds() const;
    CalendarTime PlusSeconds(double seconds) const;

    /// The pattern is Unicode's: yyyy, MM, MMM, dd, EEE, HH, mm, ss, SSS, and other letters in single quotes.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss", std::string_view culture = {}) const;

    friend auto operator<=>(const CalendarTime&, const CalendarTime&) = default;
};

} // namespace engine
