#pragma once

#include "engine/base/CalendarTime.h"

namespace engine {

/// Whose clock a `CalendarTime` shows.
enum class DateKind { Local, Utc };

/// The device's time zone, with the offset that it had on the date in question.
namespace LocalZone {

CalendarTime FromUtc(const CalendarTime& date);
CalendarTime ToUtc(const CalendarTime& date, DateKind kind = DateKind::Local);

} // namespace LocalZone
} // namespace engine
