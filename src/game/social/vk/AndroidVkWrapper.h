#pragma once

#include "game/social/vk/BaseVKWrapper.h"
#include "vendors/social/VkPlugin.h"

namespace Crv::VK::Android {

/// VK through the device's plugin: its static methods, and its listener's callbacks on the main thread.
class AndroidVkWrapper : public BaseVKWrapper {
public:
    static constexpr const char* ANDROID_VK_WRAPPER_CLASS = "crv.vk.VKWrapper";
    static constexpr const char* ANDROID_VK_SDK_LISTENER_CLASS = "crv.vk.VKSDKListener";
    static constexpr const char* ANDROID_VKSCOPE_CLASS = "com.vk.api.sdk.auth.VKScope";
    static constexpr const char* NATIVE_METHOD_INIT = "init";
    static constexpr const char* NATIVE_METHOD_LOGIN = "login";
    static constexpr const char* NATIVE_METHOD_LOGOUT = "logout";
    static constexpr const char* NATIVE_METHOD_IS_LOGGEND_IN = "isLoggedIn";

    Event<>& OnTokenExpired() override { return tokenExpired; }
    Event<>& OnInitialize() override { return initialize; }
    Event<>& OnLogin() override { return login; }
    Event<int>& OnLoginFailed() override { return loginFailed; }
    Event<>& OnLogout() override { return logout; }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsLoggedIn() const override;
    /// Asks the plugin for a kept login while none is held.
    std::shared_ptr<VKAccessToken> Token() override;

    void Init(int appId) override;
    void Login(const std::vector<VKScope>& scopes) override;
    void Logout() override;

private:
    /// The plugin's listener, which passes every callback on at once.
    class AndroidCallbackBridge : public vendors::VkPluginListener {
    public:
        explicit AndroidCallbackBridge(Ref<AndroidVkWrapper> wrapper) : _wrapper(std::move(wrapper)) {}
        void OnLoginCallback(const vendors::VkTokenObject& token) override;
        void OnLoginFailedCallback(int errorCode) override;
        void OnLogoutCallback() override;
        void OnTokenExpiredCallback() override;
        void DebugCallback(const std::string& text) override;

    private:
        Ref<AndroidVkWrapper> _wrapper;
    };

    bool CheckInitialized() const;

    Event<> tokenExpired, initialize, login, logout;
    Event<int> loginFailed;
    bool _nativeWrapper = false; ///< Whether the plugin's class is bound.
    bool _isInitialized = false;
    std::shared_ptr<VKAccessToken> _token;
};

} // namespace Crv::VK::Android
