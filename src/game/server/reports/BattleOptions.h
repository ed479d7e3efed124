#pragma once

#include "engine/web/wire/BattleRules.h"

class JsonPrefs;

namespace Http {

/// How many bonuses lie on the map, how soon they return, and how likely each kind is.
struct BonusDispatcher {
    static BonusDispatcher FromAnswer(const JsonPrefs& group);

    int bonusesInRoom = engine::battle::BONUSES_IN_ROOM;
    float bonusRefreshInterval = engine::battle::BONUS_REFRESH_SECONDS;
    int healthBonusChance = 10;
    int fuelBonusChance = 10;
    int attackBonusChance = 0;
    int reloadBonusChance = 0;
    int speedupBonusChance = 0;
    int landmineBonusChance = 0;
    int missileBonusChance = 0;
};

/// What the server lays down for one battle.
struct BattleOptions {
    bool loaded = false;
    BonusDispatcher bonusDispatcher;
};

} // namespace Http
