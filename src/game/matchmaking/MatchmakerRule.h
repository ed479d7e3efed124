#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/bots/BotBehaviours.h"

#include <string>

class JsonPrefs;

/// For players below a number of battles: how likely each room group near their own is, and each kind of bot in it.
struct MatchmakerRule {
    using BotWeights = engine::OrderedMap<BotBehaviours, int>;

    static constexpr int BEFORE_PREVIOUS_GROUP_DELTA = -2;
    static constexpr int PREVIOUS_GROUP_DELTA = -1;
    static constexpr int CURRENT_GROUP_DELTA = 0;
    static constexpr int NEXT_GROUP_DELTA = 1;
    static constexpr int AFTER_NEXT_GROUP_DELTA = 2;

    static MatchmakerRule FromDictionary(const engine::Value& dictionary);
    static engine::OrderedMap<int, BotWeights> LoadBotTypeChances(const JsonPrefs& rule);
    std::string ToString() const;

    int battlesLimit = 0;
    int beforeLastChance = 0;
    int lastChance = 0;
    int normalChance = 0;
    int nextChance = 0;
    int afterNextChance = 0;
    engine::OrderedMap<int, BotWeights> botTypeChances; ///< By the difference of groups.
};
