/*
 * Gets a user's picture in two requests: the first asks the game server for an address, the second
 * downloads and decodes the image from it. Both steps are awaited in turn inside `Run`, which
 * hands the outcome to the completion.
 */
#include "game/social/avatars/DownloadTask.h"

#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"
#include "game/server/http/Manager.h"
#include "game/server/http/WebRequestWrapper.h"

namespace Avatars {
namespace {

// Null marks a platform without a route; `GetAvatarUrl` then answers with an empty address and
// sends no request.
const char* AddressRoute(SocialPlatform platform)
{
    switch (platform) {
    case SocialPlatform::Facebook:
        return "/billing/fb/avatar/";
    case SocialPlatform::Vkontakte:
        return "/billing/vk/avatar/";
    case SocialPlatform::Odnoklassniki:
        return "/billing/ok/avatar/";
    case SocialPlatform::Mail:
        return "/billing/mailru/avatar/";
    default:
        return nullptr;
    }
}

/// The id comes from other players' records, and must not lead to another path.
std::string AsPathSegment(std::string_view uid)
{
    std::string segment;
    // Other characters become a percent sign and two hex digits, so "12/34" turns into "12%2F34"
    // and stays one segment. The unsigned type keeps bytes above 127 from reaching `std::isalnum`
    // as negative numbers, which it does not accept.
    for (const unsigned char letter : uid)
        segment += std::isalnum(letter) || letter == '-' || letter == '_' ? std::string(1, static_cast<char>(letter))
                                                                          : fmt::format("%{:02X}", letter);
    return segment;
}

} // namespace

DownloadTask::DownloadTask(SocialPlatform platform, std::string uid, Completion onAvatarLoaded)
    : platform(platform), uid(std::move(uid)), onAvatarLoaded(std::move(onAvatarLoaded))
{
}

Routine DownloadTask::Run()
{
    std::shared_ptr<Texture> picture;
    // An empty address stands for a platform without a route, a failed request or an empty answer;
    // in each case the picture stays null.
    if (const std::string url = co_await GetAvatarUrl(); !url.empty())
        picture = co_await Download(url);
    // Called after failures too, because `Registry` keeps its callers waiting until this arrives.
    onAvatarLoaded(picture);
}

engine::Task<std::string> DownloadTask::GetAvatarUrl()
{
    const char* const route = AddressRoute(platform);
    if (!route)
        co_return "";

    const auto request = WebRequestWrapper::GetRequest(Http::Manager::CurrentServer() + route + AsPathSegment(uid));
    co_await request->Send();
    // The whole body of the answer is taken as the picture's address.
    if (request->Answer().Succeeded())
        co_return request->Answer().body;
    Logger::Info(fmt::format("Getting avatar URL {} failed: {}.", request->Url(), request->Answer().error));
    co_return "";
}

engine::Task<std::shared_ptr<Texture>> DownloadTask::Download(std::string url)
{
    const auto request = WebRequestWrapper::GetTextureRequest(std::move(url));
    co_await request->Send();
    if (request->Answer().Succeeded())
        co_return Texture::Decode(request->Answer().body);
    Logger::Info("Avatar.DownloadTask.DownloadFinished error: " + request->Answer().error);
    co_return nullptr;
}

} // namespace Avatars
