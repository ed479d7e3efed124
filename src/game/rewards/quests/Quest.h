#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <optional>
#include <string>

/// One goal of the chain that is met in battles.
class Quest {
public:
    NAMED_ENUM(Type, Collect, Revenge, Mileage, MaxKillsInARowPerBattle);

    static std::shared_ptr<Quest> CreateFromDictionary(const engine::Value& dictionary);

    /// By the running battle. The progress is -1 for a quest that counts nothing.
    bool CheckQuestComplete() const;
    int CheckQuestProgress() const;

    int CompleteCount() const { return completeCount; }

    /// The name of the battle's counter that it watches.
    const std::string& BattleStatsDictionaryKey() const { return counterName; }
    std::string LocalizationKey() const { return "qst" + counterName; }
    std::string LocalizedDescription() const;

    const std::optional<Price>& Reward() const { return reward; }
    const std::optional<Price>& VipReward() const { return vipReward; }
    const std::optional<Price>& GetQuestReward(bool isVip) const { return isVip ? vipReward : reward; }
    const std::optional<Price>& CurReward() const;
    std::string LocalizedReward() const { return reward.value_or(Price()).LocalizedValue(); }
    std::string LocalizedVipReward() const { return vipReward.value_or(Price()).LocalizedValue(); }

    std::string ToString() const;

    int id = 0;
    Type type = Type::Collect;
    int progress = 0;
    bool isComplete = false;

private:
    std::optional<std::int64_t> Counter() const;

    std::optional<Price> reward;
    std::optional<Price> vipReward;
    int completeCount = 0;
    std::string counterName;
};
