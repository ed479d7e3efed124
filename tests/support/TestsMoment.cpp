/*
 * Reads the tests' starting moment from the project's tests/moment file and keeps it for the rest
 * of the process.
 */
#include "support/TestsMoment.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Folders.h"

#include <stdexcept>

using namespace engine;

CalendarTime TestsMoment()
{
    // Initialised on the first call. If that throws, the variable stays uninitialised and the next
    // call reads the file again.
    static const CalendarTime moment = [] {
        const auto file = Folders::Project() / "tests/moment";
        const std::string text = Text::Trim(Files::Read(file));
        if (const std::optional<CalendarTime> parsed = CalendarTime::Parse(text))
            return *parsed;
        throw std::runtime_error(file.string() + " holds no moment such as 2027-01-04T12:00:00Z: " + text);
    }();
    return moment;
}
