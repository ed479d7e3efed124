#include "engine/base/CalendarTime.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

std::int64_t MillisecondsOf(std::string_view moment)
{
    return CalendarTime::Parse(moment)->UnixMilliseconds();
}

} // namespace

TEST(UtcClock, StartsAtTheConfiguredMomentAndRunsOnWithTheFrames)
{
    const struct {
        const char* start;
        const char* utc;
    } cases[] = {
        {"2038-01-20T03:00:00Z", "2038-01-20T03:00:00Z"},
        {"2027-12-31 23:59:50", "2027-12-31T23:59:50Z"},
        {"2028-02-29T01:30:00+02:00", "2028-02-28T23:30:00Z"},
        {"2027-01-04T12:00:00.250Z", "2027-01-04T12:00:00.250Z"},
    };
    for (const auto& [start, utc] : cases) {
        Config::Set("clock.start", start);
        Time::StartUtcAsConfigured();
        EXPECT_EQ(Time::UtcMilliseconds(), MillisecondsOf(utc)) << start;
        RunSeconds(2);
        EXPECT_NEAR(static_cast<double>(Time::UtcMilliseconds() - MillisecondsOf(utc)), 2000, 17) << start;
    }
}

TEST(UtcClock, WithoutAStartItIsTheSystemsDate)
{
    Config::Set("clock.start", "");
    Time::StartUtcAsConfigured();
    const auto system =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // With a fixed step the clock moves with the frames, from the whole second at which the program started.
    EXPECT_NEAR(static_cast<double>(Time::UtcMilliseconds()), static_cast<double>(system.count()), 60'000);
}

TEST(UtcClock, AStartThatIsNoMomentIsRefused)
{
    for (const char* start : {"tomorrow", "2027-13-01", "1704067200", "2027-01-04T25:00:00Z"}) {
        Config::Set("clock.start", start);
        EXPECT_THROW(Time::StartUtcAsConfigured(), ConfigError) << start;
    }
}
