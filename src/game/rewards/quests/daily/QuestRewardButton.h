#pragma once

#include "game/Engine.h"

class ActivatedUpDownButton;
class LabelLocalizationAgent;
class QuestModel;

namespace Http {
class Response;
}

namespace engine {
class Touchable;
}

/// A task's button: it takes a finished task's reward, or leads to the shop where an unfinished purchase is made.
class QuestRewardButton : public Component {
public:
    static constexpr const char* STR_GET = "lblTakeBonus";
    static constexpr const char* STR_LINK = "lblLinkGroup";
    static constexpr const char* RECEIVE_TASK_REWARD_ROUTE = "/dailyTasks/receive/reward";

    void Describe(Fields& field) override;

    /// An empty action, or one that is no purchase, takes the reward.
    void SetAction(const std::string& action);
    void SetActivated(bool activated);

    void ReceiveReward();
    void GoToBuyFuel();
    void GoToBuyModule();
    void GoToBuyPattern();
    void GoToBuyWeapon();

private:
    void OnClick(Ref<Touchable>);
    void OnRewardTaken(const Http::Response&);
    void OnRewardRefused(const Http::Response&);
    void OpenShop(const char* page);

    Ref<QuestModel> model;
    Ref<ActivatedUpDownButton> activatedBtn;
    Ref<Touchable> item;
    Ref<LabelLocalizationAgent> label;
    void (QuestRewardButton::*onClick)() = &QuestRewardButton::ReceiveReward;
};
