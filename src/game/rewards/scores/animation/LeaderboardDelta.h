#pragma once

#include "engine/base/Enum.h"

#include <optional>
#include <string>

/// How a climb is shown: the row passes the rows in between, or stays and counts up.
NAMED_ENUM(Animation, ChangePlace, TransitionNumbers);

/// A row of the player in one leaderboard, as it was seen.
struct LeaderboardItem {
    std::string ToString() const;

    int place = 0; ///< 1 is the top.
    int score = 0;
};

/// A climb in one leaderboard between two visits of the hangar.
struct LeaderboardDelta {
    int PlaceDelta() const { return oldLeaderboardItem.place - newLeaderboardItem.place; }
    int ScoreDelta() const { return newLeaderboardItem.score - oldLeaderboardItem.score; }
    std::string ToString() const;

    std::string time; ///< Empty for the friends.
    std::string area; ///< "world", "clans"... or "friends".
    LeaderboardItem oldLeaderboardItem;
    LeaderboardItem newLeaderboardItem;
    std::optional<Animation> animation;
};
