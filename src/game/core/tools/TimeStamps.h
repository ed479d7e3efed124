#pragma once

#include "engine/base/LocalZone.h"
#include "game/Engine.h"

/// These stamps count seconds from 1971, as the server's do, whatever their names say. `Clock` has the true Unix ones.
namespace MiscToolsCommon {

/// The stamp of the first local midnight of 1971: minus the device's offset from UTC on that day.
double unixOrigin();

/// Whole seconds, rounded down.
double ConvertToUnixTimestamp(const CalendarTime& date, DateKind kind);
CalendarTime ConvertFromUnixTimestamp(double stamp);
CalendarTime TimestampToDate(double stamp, bool toUTC = false);

} // namespace MiscToolsCommon
