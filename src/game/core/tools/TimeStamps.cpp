/*
 * Converts between calendar dates and stamps by way of UTC, with one shared origin for both
 * directions.
 */
#include "game/core/tools/TimeStamps.h"

namespace MiscToolsCommon {
namespace {

constexpr CalendarTime ORIGIN{1971};

} // namespace

double unixOrigin()
{
    // Worked out at the first call and then kept, even if the device's time zone changes later.
    static const double stamp = ConvertToUnixTimestamp(ORIGIN, DateKind::Local);
    return stamp;
}

double ConvertToUnixTimestamp(const CalendarTime& date, DateKind kind)
{
    const std::int64_t milliseconds = LocalZone::ToUtc(date, kind).UnixMilliseconds() - ORIGIN.UnixMilliseconds();
    // Floor also rounds down before the origin: -500 milliseconds give -1, not 0.
    return std::floor(static_cast<double>(milliseconds) / 1000);
}

CalendarTime ConvertFromUnixTimestamp(double stamp)
{
    return ORIGIN.PlusSeconds(stamp);
}

CalendarTime TimestampToDate(double stamp, bool toUTC)
{
    const CalendarTime utc = ConvertFromUnixTimestamp(stamp);
    return toUTC ? utc : LocalZone::FromUtc(utc);
}

} // namespace MiscToolsCommon
