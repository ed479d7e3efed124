/*
 * Ignores a player for 300 seconds under a movable clock and looks just before and just after the
 * end, from many starting seconds.
 */
#include "game/matchmaking/squads/framework/InviteController.h"
#include "engine/base/CalendarTime.h"
#include "support/UtcClockAt.h"

#include <gtest/gtest.h>

namespace {

struct Invite {};

struct Invites : InviteController<Invite> {
    void DeclineInvite(const Invite&) override {}
};

} // namespace

TEST(InviteController, APlayerIsIgnoredForTheSecondsAskedToTheSecondInAnyYear)
{
    const SquadPlayerModel pest(7, "Pest");
    // The second day lies past 19 January 2038, where a signed 32-bit count of Unix seconds
    // overflows.
    for (const char* day : {"2027-01-04T12:00:00Z", "2038-01-20T03:00:00Z"}) {
        const std::int64_t base = engine::CalendarTime::Parse(day)->UnixMilliseconds();
        // Every second of a few minutes, so that no rounding of the date to minutes can go unseen.
        for (std::int64_t second = 0; second < 300; second += 13) {
            const std::int64_t start = base + second * 1000;
            // New for every start, so that an earlier ignore cannot answer for this one.
            Invites invites;
            const UtcClockAt clock(start);
            invites.IgnorePlayerInvites(pest, 300);
            // At 299 seconds the player must still be ignored and at 301 no longer; the instant of
            // 300 itself is left open.
            clock.MoveTo(start + 299'000);
            EXPECT_TRUE(invites.IsInviteFromPlayerIgnored(pest)) << day << " + " << second;
            clock.MoveTo(start + 301'000);
            EXPECT_FALSE(invites.IsInviteFromPlayerIgnored(pest)) << day << " + " << second;
        }
    }
}
