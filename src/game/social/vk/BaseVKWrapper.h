#pragma once

#include "game/Engine.h"
#include "game/social/vk/VKScope.h"

#include <memory>
#include <vector>

class VKAccessToken;

/// One platform's connection to VK.
class BaseVKWrapper : public Tracked {
public:
    ~BaseVKWrapper() override = default;

    virtual Event<>& OnTokenExpired() = 0;
    virtual Event<>& OnInitialize() = 0;
    virtual Event<>& OnLogin() = 0;
    virtual Event<int>& OnLoginFailed() = 0;
    virtual Event<>& OnLogout() = 0;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::shared_ptr<VKAccessToken> Token() = 0;

    virtual void Init(int appId) = 0;
    virtual void Login(const std::vector<VKScope>& scopes) = 0;
    virtual void Logout() = 0;

    /// Runs the game's own invite window; a platform with a window of its own overrides this. Without one it throws.
    virtual void ShowInviteWindow(const Event<>& showWindow);
};

namespace Crv::VK {

/// For platforms without VK: nothing is ever logged in, and no event is raised.
class UnsupportedVKWrapper : public BaseVKWrapper {
public:
    Event<>& OnTokenExpired() override { return tokenExpired; }
    Event<>& OnInitialize() override { return initialize; }
    Event<>& OnLogin() override { return login; }
    Event<int>& OnLoginFailed() override { return loginFailed; }
    Event<>& OnLogout() override { return logout; }

    bool IsInitialized() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    std::shared_ptr<VKAccessToken> Token() override { return nullptr; }

    void Init(int appId) override;
    void Login(const std::vector<VKScope>& scopes) override;
    void Logout() override;

private:
    static void NotSupported();

    Event<> tokenExpired, initialize, login, logout;
    Event<int> loginFailed;
};

} // namespace Crv::VK
