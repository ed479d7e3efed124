#pragma once

#include "game/Engine.h"

#include <vector>

class ActivatedUpDownButton;
class GameDataContainer;
class IMessageBrokerGlobal;
class ProfileInfo;
class QuestModel;
class QuestsIndicator;
struct HangarTimerTickMessage;

namespace Http {
class Response;
}

namespace engine {
class Label;
class ScrollArea;
class Sprite;
class Touchable;
} // namespace engine

/// The "Quests" page: the day's tasks as the profile has them, the reward for taking them all, and the day's end.
/// It credits nothing: each reward is one request, and the page is built again from the profile that answers it.
class QuestManager : public Component {
public:
    static constexpr float BAR_HEIGHT = 100;

    static Ref<QuestManager> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<GameDataContainer> options,
                   Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// Also without "DailyTasks" in the profile or a reward in the options, as with an important update.
    void InitializeQuests();
    void RemoveQuest(int slot);
    void GetAllQuestsReward();
    void AnimateProgressForAllQuests();
    void PushToPreferences();
    void PlayBuyingSound();
    /// Usable once every task's reward is taken and the reward for all is not.
    void UpdateAllQuestsButton();

    const std::vector<Ref<QuestModel>>& Quests() const { return instantiatedQuests; }

private:
    void OnWake() override;
    void OnDestroy() override;

    void InitAllQuestsReward();
    bool IsAllQuestsRewardTaken() const;
    void SetQuestsFinishMessage();
    void Align();
    void OnTimer(const HangarTimerTickMessage&);
    void OnAllQuestsClick(Ref<Touchable>);
    void OnAllQuestsRewardTaken(const Http::Response&);
    void OnAllQuestsRewardRefused(const Http::Response&);

    static inline Ref<QuestManager> instance;

    Ref<Sprite> vipIcon;
    Ref<ScrollArea> scrollArea;
    Ref<Label> allQuestsRewardAmount;
    Ref<Sprite> allQuestsRewardSprite;
    Ref<Touchable> btnAllQuestsReward;
    Ref<ActivatedUpDownButton> allQuestsRewardUpDownButton;
    Ref<QuestsIndicator> indicator;
    Ref<Label> timer;
    Ref<Label> completedQuestsMessage;

    std::vector<Ref<QuestModel>> instantiatedQuests;
    Value questsPrefs;

    Ref<IMessageBrokerGlobal> broker;
    Ref<GameDataContainer> options;
    Ref<ProfileInfo> profile;
};
