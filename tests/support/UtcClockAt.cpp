/*
 * Moves the engine's UTC date and restores the earlier origin on destruction.
 */
#include "support/UtcClockAt.h"

#include "engine/base/CalendarTime.h"
#include "engine/scene/Time.h"

#include <stdexcept>
#include <string>

using namespace engine;

UtcClockAt::UtcClockAt(std::int64_t unixMilliseconds) : found(Time::UtcOrigin())
{
    MoveTo(unixMilliseconds);
}

// An unreadable moment throws before the clock is touched, which matters because the destructor
// does not run for an object whose constructor threw.
UtcClockAt::UtcClockAt(std::string_view moment) : found(Time::UtcOrigin())
{
    const std::optional<CalendarTime> parsed = CalendarTime::Parse(moment);
    if (!parsed)
        throw std::invalid_argument("no moment: " + std::string(moment));
    MoveTo(parsed->UnixMilliseconds());
}

UtcClockAt::UtcClockAt(std::nullopt_t) : found(Time::UtcOrigin())
{
    Time::SetUtcOrigin(std::nullopt);
}

UtcClockAt::~UtcClockAt()
{
    Time::SetUtcOrigin(found);
}

// Leaves found alone, so the destructor returns to the first origin after any number of moves.
void UtcClockAt::MoveTo(std::int64_t unixMilliseconds) const
{
    Time::StartUtcAt(unixMilliseconds);
}
