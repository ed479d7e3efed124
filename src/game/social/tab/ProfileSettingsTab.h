#pragma once

#include "game/social/tab/SocialItemsWindow.h"

class IMessageBrokerHangar;
struct HangarSettingsMessage;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The page "Socials", the social tab of the settings. It also shows the reward for a first social login.
class ProfileSettingsTab : public SocialItemsWindow {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker);
    void Describe(Fields& field) override;

    void OpenPage();
    void OnBtnOpenGameAccountPageClick();
    void OnCloseClick();

private:
    Manner Rebuilding() const override;
    void BeforeItems() override;
    bool OnLoggedInItemsMade(const Ref<ISocialService>& service) override;
    void OnStart() override;

    void OnSettingsButton(const HangarSettingsMessage& message);
    void OnGroupJoined(const std::string& groupId);
    void ShowInstruction(bool shown);

    Ref<SceneObject> goInstruction;
    Ref<Label> rewardMoneyValue;
    Ref<Sprite> rewardMoneyIcon;
    float spaceBetweenButtons = 200;
    Ref<IMessageBrokerHangar> hangarBroker;
};
