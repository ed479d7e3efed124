#pragma once

#include "engine/value/Value.h"
#include "engine/web/wire/BattleRules.h"

#include <memory>

enum class BonusType;

/// The chances with which a battle draws its bonuses.
struct BonusChances {
    int minPlayersForSpawn = 3;
    int goldChanceMin = engine::battle::LEAST_GOLD_CHANCE;
    int goldChance = engine::battle::GOLD_CHANCE;
    int silverChance = engine::battle::SILVER_CHANCE;
    int experienceChance = engine::battle::EXPERIENCE_CHANCE;
};

/// What a bonus is divided by, for each difference between the groups of the two units.
struct BonusAmounts {
    struct Divider {
        float GetValue(BonusType type, bool forBot, bool instant) const;

        int experienceInstantPlayer = 1;
        int experienceDropPlayer = 1;
        int experienceInstantBot = 1;
        int experienceDropBot = 1;
        int silverPlayer = 1;
        int silverBot = 1;
    };

    BonusAmounts() = default;

    /// From the options list "amountDividers". Throws without a list, and on a difference that is there twice.
    explicit BonusAmounts(const std::shared_ptr<engine::ValueList>& amountDividers);

    /// All 1, with a warning, for a difference that has no divider.
    Divider GetDivider(int tankGroupDelta) const;
    float GetDividerValue(int tankGroupDelta, BonusType type, bool forBot, bool instant) const;

    /// The range of the random factor on silver.
    float minRandomCoefficient = 1;
    float maxRandomCoefficient = 1;
    engine::OrderedMap<int, Divider> dividers;
};
