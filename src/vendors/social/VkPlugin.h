#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

/// A token object of the plugin, with its fields by their names.
struct VkTokenObject {
    int64_t userId = 0;
    std::string accessToken;
    int64_t expirationDate = 0; ///< Unix seconds.
};

/// What the plugin calls back, always on the main thread and in a later frame than the call that caused it.
class VkPluginListener {
public:
    virtual ~VkPluginListener() = default;
    virtual void OnLoginCallback(const VkTokenObject& token) = 0;
    virtual void OnLoginFailedCallback(int errorCode) = 0;
    virtual void OnLogoutCallback() = 0;
    virtual void OnTokenExpiredCallback() = 0;
    virtual void DebugCallback(const std::string& text) = 0;
};

/// The device's VK plugin, by the names of its static methods. The local one shows its own login panel, which lists the
/// accounts of the server's VK stand-in; it keeps the login in "vendors/vk_session.json" and writes the journal "vk".
/// Settings: "vk.login" = cancel | silent | fail:CODE, "vk.token_lifetime" in seconds.
class VkPlugin {
public:
    /// The code of a login that the user cancelled on the panel.
    static constexpr int LOGIN_CANCELLED = 1;

    static void init(int appId, std::shared_ptr<VkPluginListener> listener);
    static bool isLoggedIn();
    /// The token of a kept login, or none.
    static std::optional<VkTokenObject> getAccessToken();
    /// The names of the scope constants, in the order given.
    static void login(const std::vector<std::string>& scopes);
    static void logout();
};

} // namespace vendors
