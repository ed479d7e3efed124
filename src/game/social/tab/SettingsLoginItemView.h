#pragma once

#include "game/Engine.h"

#include <vector>

class CorvaneSplashScreen;
class ISocialService;

namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// A login button of one social network, on the social tab and in the link suggestion.
class SettingsLoginItemView : public Component {
public:
    void Construct(Ref<CorvaneSplashScreen> splash);
    void Describe(Fields& field) override;

    void Initialize(Ref<ISocialService> service);

    /// After the service's login.
    Event<> LoginSucceed;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    void OnLoginClick();
    void OnServiceLogin(const Ref<ISocialService>& service);
    void OnServiceLoginThenLoad();
    void OnServiceLoginFail();
    void Refresh();
    Routine CheckLoginAfterFocus();

    Ref<SceneObject> loginGroup;
    Ref<Touchable> loginButton;
    std::vector<Ref<Label>> socialNetworkName;
    std::vector<Ref<Sprite>> socialNetworkIcons;
    Ref<ISocialService> service;
    bool loginRequestSended = false;
    Ref<CorvaneSplashScreen> splash;
};
