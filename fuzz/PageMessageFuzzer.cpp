#include "Packets.h"
#include "engine/base/Logger.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/social/web/CallbackPool.h"
#include "game/social/web/Moimir.h"
#include "game/social/web/Odnoklassniki.h"
#include "game/social/web/VKManager.h"
#include "support/HubServices.h"
#include "vendors/social/HostingPage.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// The messages that a network's page may send, by the object that hears them.
struct PageMessage {
    const char* object;
    const char* method;
};

constexpr PageMessage MESSAGES[] = {
    {CallbackPool::NAME, "callbackHandler"},
    {CallbackPool::NAME, "setMailruEventId"},
    {"Moimir", "GetAppParametersCallback"},
    {"Moimir", "GetProfileInfoCallback"},
    {"Moimir", "PaymentCallback"},
    {"Moimir", "PaymentDialogStatus"},
    {"Moimir", "FriendInvitationCallback"},
    {"Odnoklassniki", "GetAppParametersCallback"},
    {"Odnoklassniki", "GetProfileInfoCallback"},
    {"Odnoklassniki", "FriendInviteCallback"},
    {"Odnoklassniki", "APIMethodCallback"},
    {"Odnoklassniki", "JSMethodCallback"},
    {"Odnoklassniki", "GetUrlVarsCallback"},
    {"Odnoklassniki", "PublishCallback"},
    {"VKManager", "GiveMoney"},
    {"VKManager", "OnOrderCancelFail"},
    {"VKManager", "FriendInviteCallback"},
    {"VKManager", "GetUrlVarsCallback"},
};

/// The page's messages arrive on a later frame.
constexpr int FRAMES_PER_MESSAGE = 2;

void StartServices()
{
    Logger::SetPrinting(false);
    StartHubServices();
    SceneObject::Create(CallbackPool::NAME)->Add<CallbackPool>()->initCallbackQueue();
    SceneObject::Create("Moimir")->Add<Moimir>();
    SceneObject::Create("Odnoklassniki")->Add<SocialNetworks::Odnoklassniki>();
    SceneObject::Create("VKManager")->Add<VKManager>();
    FrameLoop::RunFrame();
    // After the services, so that the scene goes before what they registered with.
    std::atexit([] { FrameLoop::Shutdown(); });
}

} // namespace

/// Whatever the hosting page sends to the game's objects, in whatever order, each message is read or refused and the
/// services go on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool started = (StartServices(), true);
    for (const FuzzedPacket& packet : SplitIntoPackets({data, size})) {
        const PageMessage& message = MESSAGES[packet.choice % std::size(MESSAGES)];
        vendors::HostingPage::Send(
            message.object, message.method,
            std::string(reinterpret_cast<const char*>(packet.bytes.data()), packet.bytes.size()));
        for (int frame = 0; frame < FRAMES_PER_MESSAGE; ++frame)
            FrameLoop::RunFrame();
    }
    return 0;
}
