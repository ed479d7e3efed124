#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// An older two-state login button: the activation offer, or the plain login.
class FbLoginButton : public Component {
public:
    void Describe(Fields& field) override;

    bool IsActivateMode() const { return isActivateMode; }
    void SetActivateMode(bool value);

private:
    void OnWake() override;
    void OnStart() override { ApplyMode(); }
    void OnEnable() override { ApplyMode(); }
    void ApplyMode();

    Ref<SceneObject> activateGO;
    Ref<SceneObject> loginGO;
    Ref<Label> lFbRewardMoney;
    Ref<Sprite> moneyIcon;
    bool isActivateMode = false;
};
