#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The named counters of the current battle, and of all the player's battles. Both outlive the battle's scene.
class BattleStatisticsManager {
public:
    using Counters = OrderedMap<std::string, std::int64_t>;

    static Counters& BattleStats();
    static Counters& OverallBattleStats();

    /// Replaces the totals with those of the profile, if the text is a JSON object. Throws if one is not a number.
    static void SetOverallBattleStatsDictionary(std::string_view json);
    static std::string OverallBattleStatsJson();

    /// In this battle, the player has killed the one who killed him last.
    static inline bool isRevengeDone = false;
};
