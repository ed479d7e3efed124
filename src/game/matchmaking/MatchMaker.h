#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <vector>

/// Chooses a room for the player, and a team for those who enter it.
class MatchMaker : public Tracked {
public:
    MatchMaker() { instance = this; }

    static Ref<MatchMaker> Instance() { return instance; }

    /// Player ids by team; those who have none yet are under -1.
    OrderedMap<int, std::vector<int>> PlayersCountByTeams;

private:
    static inline Ref<MatchMaker> instance;
};
