/*
 * Checks through the server's own requests that only the player who was asked can accept a
 * friendship, and that a removal by one side empties the other's list too.
 */
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Friends, ARequestIsAcceptedOnlyByWhoWasAskedAndRemovedForBoth)
{
    TestBackend backend;
    const auto ann = backend.NewPlayer();
    const auto bob = backend.NewPlayer();
    const auto post = [&](const auto& from, const char* path, const auto& about) {
        return backend.Post(from, path, WebForm().Add("playerId", about.id));
    };

    EXPECT_EQ(post(ann, "/player/addFriend", bob)["stats"].Items().at(1)["status"], 0);
    EXPECT_EQ(post(ann, "/player/acceptFriend", bob)["error"], 1000);
    post(bob, "/player/acceptFriend", ann);
    EXPECT_EQ(backend.Post(ann, "/statistics/friends")["stats"].Items().at(1)["status"], 1);

    post(bob, "/player/removeFriend", ann);
    // The entry left needs no friend, which is why the friend was looked for at index 1 above.
    EXPECT_EQ(backend.Post(ann, "/statistics/friends")["stats"].Items().size(), 1u);
}
