/*
 * Runs the tracker against a table of arrival times on a counted clock and checks which verdict it
 * logs for each.
 */
#include "game/startup/loading/HangarLoadTimeTracker.h"

#include "engine/scene/Scenes.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(HangarLoadTimeTracker, ReportsHowFarTheHangarCame)
{
    // Beyond the 50 seconds each case runs, so a predicate given this value stays false.
    constexpr float NEVER = 1000;
    const struct {
        float holderAt;
        float unitAt;
        const char* expected;
    } cases[] = {
        {1, 2, "Load time is acceptable"},
        {1, 12, "Load time is moderate"},
        {20, 45, "Load time is too high"},
        {NEVER, NEVER, "HangarVehiclesHolder.Instance не появился за 30 секунд!"},
        {1, NEVER, "HangarVehicles не загрузились за 30 секунд!"},
    };
    HangarLoadTimeTracker::EnsureTrackerExists();
    const auto tracker = Scenes::FindFirst<HangarLoadTimeTracker>();
    for (const auto& [holderAt, unitAt, expected] : cases) {
        CapturedLog log;
        float seconds = 0;

        tracker->OnSceneLoaded(HangarLoadTimeTracker::LoadingSceneName);
        // The predicates capture seconds by reference, so the loop below decides when they turn
        // true: for the unit of the second row, at 12.
        tracker->WaitForHangarReady([&] { return seconds >= holderAt; }, [&] { return seconds >= unitAt; });
        for (; seconds < 50; ++seconds)
            RunFrames(60);

        EXPECT_TRUE(log.Has(expected)) << expected;
    }
}

} // namespace
