/*
 * Sends rating requests through a connected game: cancelling leaves the profile unrated, and
 * asking twice for the award raises the silver by 5000 just once.
 */
#include "game/server/ProfileInfo.h"
#include "game/server/http/Response.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

TEST(Rating, TheAwardIsPaidOnceAndNotForACancelledRating)
{
    ConnectedGame game;
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();

    EXPECT_FALSE(game.Ask("/player/rateGameCancel").HaveErrors());
    EXPECT_FALSE(profile->isGameRated);

    game.Ask("/player/rateGame");
    game.Ask("/player/rateGame");
    EXPECT_TRUE(profile->isGameRated);
    EXPECT_EQ(profile->Silver(), ProfileInfo::START_SILVER + 5000);
}
