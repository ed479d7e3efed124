/*
 * Connects the game to VK through static calls to the device plugin and turns the plugin's
 * callbacks into the wrapper's events. Init has to run first, as it registers the callback bridge;
 * before that, Login and Logout log an error and return. The token comes from the login callback
 * or, while none is held, from a login the plugin has kept.
 */
#include "game/social/vk/AndroidVkWrapper.h"

#include "engine/base/Format.h"
#include "game/core/logging/Log.h"
#include "game/social/vk/VKAccessToken.h"
#include "game/social/vk/VKSettings.h"

namespace Crv::VK::Android {

bool AndroidVkWrapper::CheckInitialized() const
{
    if (!_isInitialized)
        Log::Error("VKSDK не инициализировано");
    return _isInitialized;
}

// Before Init this is false without asking the plugin, and unlike CheckInitialized it logs
// nothing.
bool AndroidVkWrapper::IsLoggedIn() const
{
    return _isInitialized && vendors::VkPlugin::isLoggedIn();
}

std::shared_ptr<VKAccessToken> AndroidVkWrapper::Token()
{
    // A held token is returned at once, and an unbound plugin is not asked. While the plugin has
    // no token, each call asks it again.
    if (_token || !_nativeWrapper)
        return _token;
    const std::optional<vendors::VkTokenObject> kept = vendors::VkPlugin::getAccessToken();
    Logger::Info(Format("Попытка востановить токен. status {0}", kept.has_value()));
    if (kept)
        _token = std::make_shared<AndroidVKAccessToken>(*kept);
    return _token;
}

void AndroidVkWrapper::Init(int appId)
{
    // A second Init stops here, so no second bridge is registered.
    if (_isInitialized)
        return Log::Error("VKSDK уже инициализирован!");
    // Set before the plugin's init, so that a Token call made during it can already reach the
    // plugin.
    _nativeWrapper = true;
    vendors::VkPlugin::init(appId, std::make_shared<AndroidCallbackBridge>(this));
    _isInitialized = true;
    Logger::Info("AndroidVKSDK initialized. API Version = " + VKSettings::APIVersion());
    // The plugin's own start is not awaited.
    initialize();
}

void AndroidVkWrapper::Login(const std::vector<VKScope>& scopes)
{
    if (!CheckInitialized())
        return;
    std::vector<std::string> constants;
    constants.reserve(scopes.size());
    for (const VKScope scope : scopes)
        constants.push_back(EnumName(scope));
    vendors::VkPlugin::login(constants);
}

void AndroidVkWrapper::Logout()
{
    if (!CheckInitialized())
        return;
    // The logout event is not raised here but in OnLogoutCallback, once the plugin reports back.
    vendors::VkPlugin::logout();
    Logger::Info("User logout");
}

void AndroidVkWrapper::AndroidCallbackBridge::OnLoginCallback(const vendors::VkTokenObject& token)
{
    if (!_wrapper)
        return;
    // Stored before the event is raised, so that a login handler can already read the new token.
    _wrapper->_token = std::make_shared<AndroidVKAccessToken>(token);
    _wrapper->login();
}

void AndroidVkWrapper::AndroidCallbackBridge::OnLoginFailedCallback(int errorCode)
{
    if (_wrapper)
        _wrapper->loginFailed(errorCode);
}

void AndroidVkWrapper::AndroidCallbackBridge::OnLogoutCallback()
{
    if (_wrapper)
        _wrapper->logout();
}

void AndroidVkWrapper::AndroidCallbackBridge::OnTokenExpiredCallback()
{
    if (_wrapper)
        _wrapper->tokenExpired();
}

void AndroidVkWrapper::AndroidCallbackBridge::DebugCallback(const std::string& text)
{
    Logger::Info(text);
}

} // namespace Crv::VK::Android
