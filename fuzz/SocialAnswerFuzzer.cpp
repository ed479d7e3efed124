#include "AnswerServer.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"
#include "engine/scene/FrameLoop.h"
#include "game/social/vk/requests/GroupRequests.h"
#include "game/social/vk/requests/UserRequests.h"
#include "game/social/vk/requests/WallRequests.h"
#include "vendors/social/OkSdk.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

using namespace engine;

namespace {

/// A request whose reading of an answer the fuzzer calls as the transfer would.
template <class Request>
struct Opened : Request {
    using Request::ParseResponse;
};

template <class Request>
void ReadVkAnswer(const std::string& answer)
{
    const auto request = std::make_shared<Opened<Request>>();
    try {
        request->ParseResponse(answer);
    } catch (const std::exception&) {
        // The transfer logs an answer that cannot be read and ends the request.
    }
}

using VkReader = void (*)(const std::string&);
constexpr VkReader VK_READERS[] = {
    ReadVkAnswer<VKRequestAccountGetAppPermissions>,
    ReadVkAnswer<VKRequestGetFriends>,
    ReadVkAnswer<VKRequestGetFriendsInGame>,
    ReadVkAnswer<VKRequestUsersByID>,
    ReadVkAnswer<VKRequestSendInvite>,
    ReadVkAnswer<VKRequestGroupsGetByID>,
    ReadVkAnswer<VKRequestGroupsIsMember>,
    ReadVkAnswer<VKRequestGroupsJoin>,
    ReadVkAnswer<VKRequestPhotosGetWallUploadServer>,
    ReadVkAnswer<VKRequestUploadFileToWall>,
    ReadVkAnswer<VKRequestPhotosSaveWallPhoto>,
    ReadVkAnswer<VKRequestWallPost>,
};
constexpr size_t VK_READER_COUNT = std::size(VK_READERS);

/// The OK SDK's REST call and its reading of the current user, both over the real transfer.
void AskOk(AnswerServer& server, const std::string& answer)
{
    server.SetBody(answer);
    int answered = 0;
    vendors::OkSdk::Call("friends.getAppUsers", {}, [&answered](bool, const std::string&) { ++answered; });
    vendors::OkSdk::CurrentUser("pic_1", [&answered](std::optional<vendors::OkUser>) { ++answered; });
    while (answered < 2)
        FrameLoop::RunFrame();
}

} // namespace

/// Whatever the social networks' method endpoints answer, the VK requests and the OK SDK read it or refuse it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static AnswerServer* const server = [] {
        Logger::SetPrinting(false);
        std::atexit([] { FrameLoop::Shutdown(); });
        auto* started = new AnswerServer();
        Config::Set("ok.api_url", started->Url() + "/ok/api");
        return started;
    }();
    if (size == 0)
        return 0;
    const std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] < VK_READER_COUNT)
        VK_READERS[data[0]](answer);
    else
        AskOk(*server, answer);
    return 0;
}
