/*
 * Fills the access token from each platform's own source: the Android plugin's object, or a map of
 * texts for iOS and for a web page. Numbers in those maps pass through LongOf and IntOf, which
 * throw on bad text, so a token with an unreadable user id is never constructed.
 */
#include "game/social/vk/VKAccessToken.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "vendors/social/VkPlugin.h"

#include <limits>
#include <stdexcept>

namespace {

int64_t LongOf(const OrderedMap<std::string, std::string>& values, const std::string& key)
{
    const std::optional<int64_t> number = Text::ParseLong(values.At(key));
    if (!number)
        throw std::invalid_argument("VK token: '" + key + "' is no number");
    return *number;
}

int IntOf(const OrderedMap<std::string, std::string>& values, const std::string& key)
{
    const int64_t number = LongOf(values, key);
    // Checked before the cast, which would otherwise change the number: 3000000000 fits in 64 bits
    // but not in an int, and throws here.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw std::out_of_range("VK token: '" + key + "' is out of range");
    return static_cast<int>(number);
}

} // namespace

namespace Crv::VK::Android {

AndroidVKAccessToken::AndroidVKAccessToken(const vendors::VkTokenObject& token)
{
    userID = static_cast<int>(token.userId);
    accessToken = token.accessToken;
    expirationDate = token.expirationDate;
}

} // namespace Crv::VK::Android

namespace Crv::VK::IOS {

IOSVKToken::IOSVKToken(const OrderedMap<std::string, std::string>& values)
{
    userID = IntOf(values, "userID");
    accessToken = values.At("token");
    expirationDate = LongOf(values, "expire");
}

} // namespace Crv::VK::IOS

namespace Crv::VK::WEBGL {

WebGLAccessToken::WebGLAccessToken(const OrderedMap<std::string, std::string>& launchParameters)
{
    userID = IntOf(launchParameters, "viewer_id");
    accessToken = launchParameters.At("access_token");
    // The largest possible time, so a comparison with any present time finds the token still
    // valid.
    expirationDate = std::numeric_limits<int64_t>::max();
}

} // namespace Crv::VK::WEBGL
