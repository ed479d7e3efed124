#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <cstdint>
#include <string>

namespace vendors {
struct VkTokenObject;
}

/// The access token of the logged-in VK user, which every method call carries.
class VKAccessToken {
public:
    virtual ~VKAccessToken() = default;

    int UserID() const { return userID; }
    void SetUserID(int value) { userID = value; }
    const std::string& AccessToken() const { return accessToken; }
    void SetAccessToken(std::string value) { accessToken = std::move(value); }
    /// As the source gives it; nothing reads it.
    int64_t ExpirationDate() const { return expirationDate; }
    void SetExpirationDate(int64_t value) { expirationDate = value; }

protected:
    int userID = 0;
    std::string accessToken;
    int64_t expirationDate = 0;
};

namespace Crv::VK::Android {

/// A token from the device's plugin.
class AndroidVKAccessToken : public VKAccessToken {
public:
    static constexpr const char* UserIDField = "userId";
    static constexpr const char* AccessTokenField = "accessToken";
    static constexpr const char* ExpirationDateField = "expirationDate";

    explicit AndroidVKAccessToken(const vendors::VkTokenObject& token);
};

} // namespace Crv::VK::Android

namespace Crv::VK::IOS {

/// A token as the other phone's plugin gives it: a map of texts. A value that is no number throws.
class IOSVKToken : public VKAccessToken {
public:
    explicit IOSVKToken(const OrderedMap<std::string, std::string>& values);
};

} // namespace Crv::VK::IOS

namespace Crv::VK::WEBGL {

/// A token from the launch parameters of a web page, which never expires.
class WebGLAccessToken : public VKAccessToken {
public:
    explicit WebGLAccessToken(const OrderedMap<std::string, std::string>& launchParameters);
};

} // namespace Crv::VK::WEBGL
