#include "engine/scene/FrameLoop.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatPage.h"
#include "support/ChatAnswers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ChatAnswers;

constexpr int FRIENDS = 100;
constexpr int MESSAGES = 100;
constexpr int POLLS_IN_AN_HOUR = 3600 / 5;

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
    const ChatServices services;
    const Ref<SceneObject> window = OpenChatWindow(services);
    FillFriendsList(FRIENDS);
    const Ref<ChatController> chat = window->Get<ChatController>();
    const Value answer = FriendsAnswer(FRIENDS);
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
    const ChatServices services;
    const Value answer = CountryAnswer(1, MESSAGES);
    for (auto _ : state) {
        state.PauseTiming();
        const Ref<SceneObject> window = OpenChatWindow(services);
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
    const ChatServices services;
    const Ref<SceneObject> window = OpenChatWindow(services);
    FillFriendsList(FRIENDS);
    const Ref<ChatController> chat = window->Get<ChatController>();
    const Value friends = FriendsAnswer(FRIENDS);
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
