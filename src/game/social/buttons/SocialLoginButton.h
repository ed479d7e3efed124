#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The hangar's button to the social tab, "btnSocialLogin". Until the player's first social login it advertises the
/// reward for it.
class SocialLoginButton : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    void OpenSettingsSocialTab();
    void Show();
    void Hide();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ApplyMode();

    Ref<SceneObject> activateGO;
    Ref<SceneObject> loginGO;
    Ref<Label> lActivationRewardMoney;
    Ref<Sprite> moneyIcon;
    Ref<IMessageBrokerGlobal> broker;
};
