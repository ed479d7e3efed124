#include "engine/base/CalendarTime.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"
#include "support/TestsMoment.h"
#include "support/UtcClockAt.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

std::int64_t MillisecondsOf(std::string_view moment)
{
    return CalendarTime::Parse(moment)->UnixMilliseconds();
}

std::int64_t SystemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The system's date when the program started, as near as a test can see it.
const std::int64_t programStarted = SystemMilliseconds();

/// Each test starts from the tests' moment and leaves the clock and the settings as it found them.
class UtcClock : public testing::Test {
protected:
    void TearDown() override { Config::Remove("clock.start"); }

    const UtcClockAt clock{TestsMoment().UnixMilliseconds()};
};

} // namespace

TEST_F(UtcClock, StartsAtTheConfiguredMomentAndRunsOnWithTheFrames)
{
    const struct {
        const char* start;
        const char* utc;
    } cases[] = {
        {"2038-01-20T03:00:00Z", "2038-01-20T03:00:00Z"},
        {"2027-12-31 23:59:50", "2027-12-31T23:59:50Z"},
        {"2028-02-29T01:30:00+02:00", "2028-02-28T23:30:00Z"},
        {"2027-01-04T12:00:00.250Z", "2027-01-04T12:00:00.250Z"},
        // Where the game's stamps begin.
        {"1971-01-01T00:00:00Z", "1971-01-01T00:00:00Z"},
    };
    for (const auto& [start, utc] : cases) {
        Config::Set("clock.start", start);
        Time::StartUtcAsConfigured();
        EXPECT_EQ(Time::UtcMilliseconds(), MillisecondsOf(utc)) << start;
        RunSeconds(2);
        EXPECT_NEAR(static_cast<double>(Time::UtcMilliseconds() - MillisecondsOf(utc)), 2000, 17) << start;
    }
}

TEST_F(UtcClock, WithoutAStartItIsTheSystemsDate)
{
    const UtcClockAt systems(std::nullopt);
    Config::Set("clock.start", "");
    Time::StartUtcAsConfigured();
    // With a fixed step the clock moves with the frames, from the whole second at which the program started, however
    // many frames the tests before this one ran.
    const std::int64_t start = Time::UtcMilliseconds() - static_cast<std::int64_t>(Time::Real() * 1000);
    EXPECT_EQ(start % 1000, 0);
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(programStarted), 2000);

    Time::SetFixedStep(false);
    const std::int64_t now = SystemMilliseconds();
    const std::int64_t utc = Time::UtcMilliseconds();
    Time::SetFixedStep(true);
    EXPECT_NEAR(static_cast<double>(utc), static_cast<double>(now), 1000) << "in real time, the system's date itself";
}

TEST_F(UtcClock, AStartThatIsNoMomentOrBefore1971IsRefused)
{
    const std::int64_t before = Time::UtcMilliseconds();
    for (const char* start :
         {"tomorrow", "2027-13-01", "1704067200", "2027-01-04T25:00:00Z", "1970-12-31T23:59:59Z", "1970-01-01"}) {
        Config::Set("clock.start", start);
        EXPECT_THROW(Time::StartUtcAsConfigured(), ConfigError) << start;
        EXPECT_EQ(Time::UtcMilliseconds(), before) << "a refused start leaves the clock: " << start;
    }
}

TEST_F(UtcClock, AMovedClockIsPutBackAsItWasFound)
{
    const std::int64_t tests = TestsMoment().UnixMilliseconds();
    {
        const UtcClockAt moved("2038-01-20T03:00:00Z");
        EXPECT_EQ(Time::UtcMilliseconds(), MillisecondsOf("2038-01-20T03:00:00Z"));
        moved.MoveTo(MillisecondsOf("2029-06-01T00:00:00Z"));
        EXPECT_EQ(Time::UtcMilliseconds(), MillisecondsOf("2029-06-01T00:00:00Z"));
        RunSeconds(1);
    }
    // It ran on meanwhile, as it would have unmoved.
    EXPECT_NEAR(static_cast<double>(Time::UtcMilliseconds() - tests), 1000, 17);

    {
        const UtcClockAt systems(std::nullopt);
        EXPECT_EQ(Time::UtcOrigin(), std::nullopt);
        {
            const UtcClockAt moved(tests);
            EXPECT_NE(Time::UtcOrigin(), std::nullopt);
        }
        EXPECT_EQ(Time::UtcOrigin(), std::nullopt) << "back on the system's clock";
    }
    EXPECT_NEAR(static_cast<double>(Time::UtcMilliseconds() - tests), 1000, 17);
}
