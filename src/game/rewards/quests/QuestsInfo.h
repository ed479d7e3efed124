#pragma once

#include "game/rewards/quests/Quest.h"

#include <memory>
#include <vector>

/// The player's chain of battle quests, which lists the completed ones first.
class QuestsInfo {
public:
    static inline const Price RewardForAllQuests{3, PriceCurrency::Gold};
    static inline const Price VipRewardForAllQuests{10, PriceCurrency::Gold};

    /// Takes the profile's list "Quests". None is an empty chain.
    static void FromDictionary(const engine::Value& list);

    static const std::vector<std::shared_ptr<Quest>>& Quests() { return quests; }
    static int CurrentQuestIndex() { return currentQuest; }
    static bool IsAllQuestsCompleted() { return currentQuest >= std::ssize(quests); }

    /// None, with an error in the log, once all are completed.
    static std::shared_ptr<Quest> CurrentQuest();

    static Price GetAllQuestsReward(bool isVip) { return isVip ? VipRewardForAllQuests : RewardForAllQuests; }
    static Price CurRewardForThreeQuests();

    static void UpdateQuests(bool forceRegenerating);

private:
    static inline std::vector<std::shared_ptr<Quest>> quests;
    static inline int currentQuest = 0;
};
