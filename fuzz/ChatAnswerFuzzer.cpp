#include "engine/base/Logger.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "game/services/notifications/Notification.h"
#include "game/social/chat/ChatController.h"
#include "support/ChatAnswers.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uint8_t ROOM_BITS = 7;
constexpr std::uint8_t NOTIFICATIONS = 7; ///< The room bits of an answer that is a list of notifications.
constexpr std::uint8_t WITH_FRIEND = 8;   ///< A friend's conversation is open when the answer comes.
constexpr int FRIENDS = 3;

/// A list of the server's notifications is read, and each reads back from what it writes of itself.
void ReadNotifications(const Value& list)
{
    const Notifications::NotificationsModel model(list);
    for (const auto& notification : model.notifications)
        if (!Json::Parse(notification->ToJson()))
            std::abort();
}

} // namespace

/// Whatever the server answers to the chat, the open window takes it into the room that asked, or leaves it; the
/// same for the notifications of a profile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ref<SceneObject> window = [] {
        Logger::SetPrinting(false);
        const Ref<SceneObject> opened = ChatAnswers::OpenChatWindow();
        ChatAnswers::FillFriendsList(FRIENDS);
        std::atexit([] { FrameLoop::Shutdown(); });
        return opened;
    }();
    if (size == 0)
        return 0;
    const std::optional<Value> answer = Json::Parse({reinterpret_cast<const char*>(data + 1), size - 1});
    if (!answer)
        return 0;
    if ((data[0] & ROOM_BITS) == NOTIFICATIONS) {
        ReadNotifications(*answer);
        return 0;
    }

    const Ref<ChatController> chat = window->Get<ChatController>();
    if (data[0] & WITH_FRIEND)
        chat->OpenChatWithFriend(FriendsManager::Friends->At(2));
    chat->ChatDataReceived(*answer, static_cast<ChatRoom>(data[0] & ROOM_BITS));
    FrameLoop::RunFrame();
    return 0;
}
