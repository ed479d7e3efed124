#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "game/server/pages/WebPageManager.h"
#include "game/social/SocialSettings.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatPage.h"
#include "game/social/friends/FriendsManager.h"
#include "support/HubServices.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

constexpr int FRIENDS = 100;
constexpr int MESSAGES = 100;
constexpr int POLLS_IN_AN_HOUR = 3600 / 5;

/// The chat's window as the hangar makes it, outside any hangar, shown so that its pages are laid out.
Ref<SceneObject> OpenChatWindow()
{
    if (!Localizer::Instance()) {
        BindHubServices(Contexts::Project());
        Contexts::Project().Bind<WebPageManager, IWebPageManager>();
        // No network is logged in, so the own player of a conversation comes from the do-nothing service.
        Contexts::Project().Bind<SocialSettings>().FromResource("Common/SocialSettings").Named("SocialSettings");
        Contexts::StartProject();
        while (!Localizer::Loaded())
            FrameLoop::RunFrame();
    }
    const Ref<SceneObject> window = Resources::Spawn("Hangar/Chat/ChatWindow");
    FrameLoop::RunFrame();
    return window;
}

std::string PlayerJson(int id)
{
    return fmt::format(
        R"("id": {0}, "nickName": "Soldier{0}", "score": {1}, "lastActiveTime": 1700000000, "isVip": false)", id,
        100 * id);
}

/// Every friend accepted, as the friends list holds him after its refresh.
void FillFriendsList()
{
    FriendsManager::Friends.emplace();
    for (int id = 1; id <= FRIENDS; ++id) {
        const Value record = *Json::Parse("{" + PlayerJson(id) + R"(, "status": 1})");
        FriendsManager::Friends->Set(id, std::make_shared<Tanks::Models::ScoresFriend>(JsonPrefs(record)));
    }
}

/// "/chat/getFriendsMessages" for the overview: each friend with his three newest messages.
Value FriendsAnswer()
{
    std::string friends;
    for (int id = 1; id <= FRIENDS; ++id) {
        std::string messages;
        for (int n = 3; n >= 1; --n)
            messages += fmt::format(R"({}{{"messageId": {}, "message": "see you in battle {}", "createTime": 1700000000,
                                       "senderId": {}}})",
                                    messages.empty() ? "" : ",", id * 10 + n, n, n == 2 ? 0 : id);
        friends += fmt::format(R"({}"{}": {{{}, "messages": [{}]}})", friends.empty() ? "" : ",", id, PlayerJson(id),
                               messages);
    }
    return *Json::Parse(R"({"messages": {)" + friends + R"(}, "requests": []})");
}

/// "/chat/getMessages" with the country's messages from `firstId` on, oldest first.
Value CountryAnswer(int firstId, int count)
{
    std::string messages;
    for (int id = firstId; id < firstId + count; ++id)
        messages += fmt::format(R"({}{{{}, "messageId": {}, "message": "hold the bridge {}", "createTime": 1700000000,
                                   "isModerator": 0}})",
                                messages.empty() ? "" : ",", PlayerJson(1 + id % FRIENDS), id, id);
    return *Json::Parse(R"({"ban": 0, "messages": {"country": {"name": "Lumbrook", "code": "xx", "messages": [)" +
                        messages + "]}}}");
}

int CountObjects(const SceneObject& root)
{
    int count = 1;
    for (const Ref<SceneObject>& child : root.Children())
        count += CountObjects(*child);
    return count;
}

/// Applying a friends answer of 100 friends to the overview, which it rebuilds. The goal is 20 ms of CPU.
void FriendsAnswerToTheOverview(benchmark::State& state)
{
    const Ref<SceneObject> window = OpenChatWindow();
    FillFriendsList();
    const Ref<ChatController> chat = window->Get<ChatController>();
    const Value answer = FriendsAnswer();
    chat->ChatDataReceived(answer, ChatRoom::Friends);
    for (auto _ : state) {
        chat->ChatDataReceived(answer, ChatRoom::Friends);
        state.PauseTiming();
        FrameLoop::RunFrame(); // the lines of the last rebuild go at the end of the frame
        state.ResumeTiming();
    }
    if (chat->FriendsPage()->FriendLines().size() != FRIENDS)
        state.SkipWithError("the overview does not show every friend");
    window->DestroyNow();
}
BENCHMARK(FriendsAnswerToTheOverview)->Unit(benchmark::kMillisecond);

/// A country answer of 100 new messages to a page that has none yet. The goal is 20 ms of CPU.
void CountryAnswerToAnEmptyPage(benchmark::State& state)
{
    const Value answer = CountryAnswer(1, MESSAGES);
    for (auto _ : state) {
        state.PauseTiming();
        const Ref<SceneObject> window = OpenChatWindow();
        state.ResumeTiming();
        window->Get<ChatController>()->ChatDataReceived(answer, ChatRoom::Unspecified);
        state.PauseTiming();
        if (window->Get<ChatController>()->PageOf(ChatRoom::Country)->ChatItems().size() != MESSAGES)
            state.SkipWithError("the page does not show every message");
        window->DestroyNow();
        FrameLoop::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CountryAnswerToAnEmptyPage)->Unit(benchmark::kMillisecond);

/// A full country page and the friends overview through an hour of polls, each bringing one new message: the
/// window must end with as many live objects as it had after the first poll.
void AnHourOfPollsOnAFullPage(benchmark::State& state)
{
    const Ref<SceneObject> window = OpenChatWindow();
    FillFriendsList();
    const Ref<ChatController> chat = window->Get<ChatController>();
    const Value friends = FriendsAnswer();
    chat->ChatDataReceived(CountryAnswer(1, MESSAGES), ChatRoom::Unspecified);
    chat->ChatDataReceived(friends, ChatRoom::Friends);
    FrameLoop::RunFrame();
    const int before = CountObjects(*window);
    int nextId = MESSAGES + 1;
    for (auto _ : state) {
        for (int poll = 0; poll < POLLS_IN_AN_HOUR; ++poll) {
            chat->ChatDataReceived(CountryAnswer(nextId++, 1), ChatRoom::Unspecified);
            chat->ChatDataReceived(friends, ChatRoom::Friends);
            FrameLoop::RunFrame();
        }
    }
    const int after = CountObjects(*window);
    state.counters["objects_before"] = before;
    state.counters["objects_after"] = after;
    if (after != before)
        state.SkipWithError("the window does not keep its number of live objects");
    window->DestroyNow();
}
BENCHMARK(AnHourOfPollsOnAFullPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
