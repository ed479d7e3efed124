/*
 * Declares the logout row, which SocialItemsWindow creates, fills through Initialize and follows
 * through LogoutSucceed.
 */
#pragma once

#include "game/Engine.h"

class CorvaneSplashScreen;
class ISocialService;
class SocialUserInfoView;

namespace engine {
class Touchable;
} // namespace engine

/// The logged-in network's user, with the logout button.
class SettingsLogoutItemView : public Component {
public:
    void Construct(Ref<CorvaneSplashScreen> splash);
    void Describe(Fields& field) override;

    void Initialize(Ref<ISocialService> service);

    /// After the service's logout.
    Event<> LogoutSucceed;

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnLogoutClick();
    void OnServiceLogout();
    void Refresh();

    Ref<SceneObject> logoutGroup;
    Ref<Touchable> logoutButton;
    Ref<SocialUserInfoView> userInfo;
    // Null until Initialize; a Refresh without it hides logoutGroup.
    Ref<ISocialService> service;
    // May be null, so it is tested before its waiting indicator is switched off.
    Ref<CorvaneSplashScreen> splash;
};
