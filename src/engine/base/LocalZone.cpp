#include "engine/base/LocalZone.h"

#include <ctime>

namespace engine::LocalZone {
namespace {

double OffsetAt(const CalendarTime& utc)
{
    tzset();
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

} // namespace

CalendarTime FromUtc(const CalendarTime& date)
{
    return date.PlusSeconds(OffsetAt(date));
}

CalendarTime ToUtc(const CalendarTime& date, DateKind kind)
{
    if (kind == DateKind::Utc)
        return date;
    // The offset belongs to the moment that is sought, so a first guess finds it.
    const CalendarTime guess = date.PlusSeconds(-OffsetAt(date));
    return date.PlusSeconds(-OffsetAt(guess));
}

} // namespace engine::LocalZone
