#pragma once

#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/pages/WebPageManager.h"
#include "game/social/SocialSettings.h"
#include "game/social/friends/FriendsManager.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <fmt/format.h>

#include <stdexcept>

/// The chat's window and the server's answers to it, outside any hangar.
namespace ChatAnswers {

/// The services that the chat window talks to while it lives: the hub's, the web pages, and the social settings with
/// no network logged in, so that the own player of a conversation comes from the do-nothing service. The texts are
/// loaded when it is made. They go with it, and every object too (`ResetProgram`), so that the next test binds its own;
/// a start that throws takes them too.
struct ChatServices : ResetAtEnd {
    ChatServices()
    {
        BindHubServices(Contexts::Project());
        Contexts::Project().Bind<WebPageManager, IWebPageManager>();
        Contexts::Project().Bind<SocialSettings>().FromResource("Common/SocialSettings").Named("SocialSettings");
        Contexts::StartProject();
        for (int frame = 0; !Localizer::Loaded(); ++frame) {
            if (frame == MOST_FRAMES_FOR_TEXTS)
                throw std::runtime_error(fmt::format("the texts did not load in {} frames", MOST_FRAMES_FOR_TEXTS));
            FrameLoop::RunFrame();
        }
    }

    /// Thirty seconds' worth at the fixed step, far more than the texts take.
    static constexpr int MOST_FRAMES_FOR_TEXTS = 1800;
};

/// The window as the hangar makes it, shown so that its pages are laid out.
inline Ref<SceneObject> OpenChatWindow(const ChatServices&)
{
    const Ref<SceneObject> window = Resources::Spawn("Hangar/Chat/ChatWindow");
    FrameLoop::RunFrame();
    return window;
}

/// The keys of a player object, without its braces.
inline std::string PlayerKeys(int id)
{
    return fmt::format(
        R"("id": {0}, "nickName": "Soldier{0}", "score": {1}, "lastActiveTime": 1700000000, "isVip": false)", id,
        100 * id);
}

/// The friends list after its refresh: players 1 to `count`, every one accepted.
inline void FillFriendsList(int count)
{
    FriendsManager::Friends.emplace();
    for (int id = 1; id <= count; ++id) {
        const Value record = *Json::Parse("{" + PlayerKeys(id) + R"(, "status": 1})");
        FriendsManager::Friends->Set(id, std::make_shared<Tanks::Models::ScoresFriend>(JsonPrefs(record)));
    }
}

/// A friend's conversation as "/chat/getFriendsMessages" holds it: the ids are given newest first.
inline std::string Conversation(int friendId, std::initializer_list<int> messageIds)
{
    std::string messages;
    for (const int id : messageIds)
        messages += fmt::format(R"({}{{"messageId": {}, "message": "see you in battle {}", "createTime": 1700000000,
                                   "senderId": {}}})",
                                messages.empty() ? "" : ",", id, id, friendId);
    return fmt::format(R"("{}": {{{}, "messages": [{}]}})", friendId, PlayerKeys(friendId), messages);
}

/// "/chat/getFriendsMessages" with the conversations given, and no request.
inline Value FriendsAnswer(const std::vector<std::string>& conversations)
{
    std::string joined;
    for (const std::string& conversation : conversations)
        joined += (joined.empty() ? "" : ",") + conversation;
    return *Json::Parse(R"({"messages": {)" + joined + R"(}, "requests": []})");
}

/// Friends 1 to `count`, each with his three newest messages.
inline Value FriendsAnswer(int count)
{
    std::vector<std::string> conversations;
    for (int id = 1; id <= count; ++id)
        conversations.push_back(Conversation(id, {id * 10 + 3, id * 10 + 2, id * 10 + 1}));
    return FriendsAnswer(conversations);
}

/// "/chat/getMessages" with the country's messages of these ids, in this order; the server sends them oldest first.
inline Value CountryAnswer(const std::vector<int>& messageIds)
{
    std::string messages;
    for (const int id : messageIds)
        messages += fmt::format(R"({}{{{}, "messageId": {}, "message": "hold the bridge {}", "createTime": 1700000000,
                                   "isModerator": 0}})",
                                messages.empty() ? "" : ",", PlayerKeys(1 + id % 100), id, id);
    return *Json::Parse(R"({"ban": 0, "messages": {"country": {"name": "Lumbrook", "code": "xx", "messages": [)" +
                        messages + "]}}}");
}

/// `count` messages from `firstId` on.
inline Value CountryAnswer(int firstId, int count)
{
    std::vector<int> ids;
    for (int id = firstId; id < firstId + count; ++id)
        ids.push_back(id);
    return CountryAnswer(ids);
}

} // namespace ChatAnswers
