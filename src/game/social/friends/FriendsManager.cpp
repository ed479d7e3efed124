/*
 * Keeps the friends list in static state and sends the requests that change it. Requests go
 * through Ask, which adds the social network's friends to the form, and a good answer comes back
 * through Apply, which replaces the whole list and queues it for the leaderboard. FillFriendsPage
 * then draws the queued answers one after the other over several frames. Apply drops an answer
 * when there is no instance, so a request still runs then but the list stays as it was.
 * GetSocialFriends has to store the network's ids before it refreshes, because Ask reads them.
 */
#include "game/social/friends/FriendsManager.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/TextLayout.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/core/tools/Clock.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/SocialSettings.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/menus/ChatMenuBehaviour.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/menus/ContextMenu.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

#include <algorithm>

REGISTER_COMPONENT(FriendsManager);

namespace {

constexpr float FAKE_MIN_DELAY = 0.5f;
constexpr float FAKE_MAX_DELAY = 1;
constexpr float FAKE_FAILURE_CHANCE = 0.1f;

void Call(const Delegate<>& callback)
{
    if (callback)
        callback();
}

void Tell(std::string text, bool showCursor = false)
{
    MessageBox::Show(MessageBox::Type::Info, std::move(text),
                     showCursor ? Delegate<>(&FriendsManager::ShowCursor) : Delegate<>());
}

void TellOutcome(bool isSent, const std::string& nickName, bool showCursor)
{
    const std::string delay = Clock::GetTimerString(FriendsManager::friendsUpdateInterval, true);
    Tell(isSent ? Localizer::GetText("ChatSentRequestToAddAsFriend", EscapeColorCodes(nickName), delay)
                : Localizer::GetText("lblRequestToAddAsFriendFailed"),
         showCursor);
}

// Parameters are taken by value, because the coroutine goes on after its caller has returned. It
// waits between 0.5 and 1 second, then draws: 0.07 fails, 0.1 and above succeeds.
Routine PretendRequest(std::string nickName, Delegate<> success, Delegate<> failure)
{
    co_await Seconds(Random::Range(FAKE_MIN_DELAY, FAKE_MAX_DELAY));
    const bool isSent = Random::Range(0.0f, 1.0f) >= FAKE_FAILURE_CHANCE;
    Call(isSent ? success : failure);
    TellOutcome(isSent, nickName, true);
}

} // namespace

void FriendsManager::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    if (!instance)
        instance = this;
}

void FriendsManager::OnWake()
{
    // An instance that is already set stays; Construct does the same, so the two may run in either
    // order.
    if (!instance)
        instance = this;
    Friends.emplace();
}

void FriendsManager::OnStart()
{
    if (const Ref<SocialSettings> settings = SocialSettings::Instance())
        settings->LoginSucceed += BIND(OnSocialLogin);
}

void FriendsManager::GetSocialFriends()
{
    socialFriendsUids = SocialSettings::GetSocialService()->GetFriendsAppUsersIds();
    if (!socialFriendsUids.empty())
        social = Text::Lower(EnumName(SocialSettings::Platform()));
    ForceUpdateFriends();
}

void FriendsManager::AddSocialFriendsToRequest(WebForm& form)
{
    // The network's name and the ids go together: without either, neither field is sent.
    if (social.empty() || socialFriendsUids.empty())
        return;
    form.Add(engine::social::request::FRIENDS,
             Json::Write(ValueList(socialFriendsUids.begin(), socialFriendsUids.end())));
    form.Add(engine::social::request::SOCIAL, social);
}

Task<Http::Response> FriendsManager::Ask(std::string path, std::optional<int> playerId)
{
    WebForm form;
    if (playerId)
        form.Add(engine::social::request::PLAYER_ID, *playerId);
    AddSocialFriendsToRequest(form);
    return Http::Ask(std::move(path), std::move(form));
}

void FriendsManager::UpdateFriends()
{
    // The time starts at 0, so the first call refreshes. After a refresh at 1000 the next time is
    // 1120; a call at 1120 is still refused, one at 1121 goes through.
    if (nextFriendsUpdateTime < GameData::CurrentTimeStamp())
        ForceUpdateFriends();
}

void FriendsManager::ForceUpdateFriends()
{
    // Not awaited, so the interval runs from the sending, and UpdateFriends waits it out after a
    // failed refresh too.
    Refresh();
    nextFriendsUpdateTime = GameData::CurrentTimeStamp() + friendsUpdateInterval;
}

Task<> FriendsManager::Refresh()
{
    const Http::Response answer = co_await Ask("/statistics/friends", std::nullopt);
    if (answer.HaveErrors())
        Logger::Info("Friends update failed");
    else
        Apply(answer.Data());
}

void FriendsManager::Apply(const Value& answer)
{
    if (!instance || !answer.Has(engine::social::friends::LIST) || !answer.Has("status"))
        return;
    // A status that can't be read as a number becomes -1 and is ignored without a log; 0 is
    // logged. In both cases the previous list stays.
    if (const int status = answer["status"].IntOr(-1); status != 1) {
        if (status == 0)
            Log::Error("Failed to update friends list or no friends");
        return;
    }

    FriendsScoresData = answer[engine::social::friends::LIST];
    // Starts from an empty list, so friends missing from this answer disappear.
    Friends.emplace();
    for (const Value& record : FriendsScoresData.Items()) {
        const auto entry = std::make_shared<Tanks::Models::ScoresFriend>(JsonPrefs(record));
        Friends->Set(entry->id, entry);
    }
    instance->pendingPages.push_back(FriendsScoresData);
    // The exchange starts the routine only if none is running; a running one finds the new answer
    // in the queue, so two don't write rows at once.
    if (!std::exchange(instance->isFillingPage, true)) {
        const Ref<FriendsManager> manager = instance;
        CoroutineHelper::Start([manager] { return manager->FillFriendsPage(); });
    }
}

Routine FriendsManager::FillFriendsPage()
{
    // One row a frame, and one answer after the other, so that the leaderboard compares whole lists.
    while (!pendingPages.empty()) {
        // Copied before the pop, since the rows are read over many frames while Apply may add
        // further answers.
        const Value stats = pendingPages.front();
        pendingPages.pop_front();
        const Ref<ScoresController> box = ScoresController::Instance();
        const Ref<FriendsScoresPage> page = box ? box->FriendsScores() : nullptr;
        // With no leaderboard page this answer is dropped, and the loop goes on to the next
        // without waiting a frame.
        if (!page)
            continue;
        page->Clear();
        for (int index = 0; index < stats.Count(); ++index) {
            const Value entry = stats.Items()[index];
            // An entry that is no dictionary still takes a row, with an empty value, so rows keep
            // their index in the answer.
            page->AddItem(entry.IsDictionary() ? entry : Value());
            co_await NextFrame();
        }
        page->Reposition();
        broker->Publish(FriendsScoresHighlightedItemsReadyMessage{});
    }
    // No wait lies between the last check of the queue and this line, so an answer can't slip in
    // and be left behind.
    isFillingPage = false;
}

void FriendsManager::AddToFriends(const Player& player, Delegate<> success, Delegate<> failure, bool showCursor)
{
    // Adding oneself ends here, and neither callback is called.
    if (player.id == ProfileInfo::Instance()->profileId)
        return;
    const Ref<ChatManager> chat = ChatManager::Instance();
    if (chat && chat->CheckRequest(player.id))
        AcceptInstead(player, success, failure);
    else
        SendRequest(player, success, failure, showCursor);
}

Task<> FriendsManager::SendRequest(Player player, Delegate<> success, Delegate<> failure, bool showCursor)
{
    const Http::Response answer = co_await Ask("/player/addFriend", player.id);
    if (!answer.HaveErrors())
        Apply(answer.Data());
    // Runs after Apply, so that a success callback sees the list from this answer.
    Call(answer.HaveErrors() ? failure : success);
    TellOutcome(!answer.HaveErrors(), player.nickName, showCursor);
}

void FriendsManager::AcceptInstead(const Player& player, Delegate<> success, Delegate<> failure)
{
    // Id and name are copied, because the server's answer comes after this method has returned.
    // The stored request mark goes only once the acceptance has succeeded.
    const auto onAccepted = [id = player.id, nickName = player.nickName, success] {
        Preferences::Delete(REQUEST_KEY + std::to_string(id));
        Tell(Localizer::GetText("ChatAcceptedRequestToAddAsFriend", EscapeColorCodes(nickName)));
        Call(success);
    };
    AcceptFriendshipRequest(player.id, {Http::Manager::Instance().Get(), onAccepted}, failure);
    ForceUpdateFriends();
}

void FriendsManager::AddToFriendsFake(std::string nickName, Delegate<> success, Delegate<> failure)
{
    CoroutineHelper::Start([&] { return PretendRequest(nickName, success, failure); });
}

Task<> FriendsManager::AcceptFriendshipRequest(int playerId, Delegate<> success, Delegate<> failure)
{
    const Http::Response answer = co_await Ask("/player/acceptFriend", playerId);
    Conclude(answer, "Can't accept request to add as friend. Error: ", success, failure);
}

Task<> FriendsManager::DeclineFriendshipRequest(int playerId, Delegate<> success, Delegate<> failure)
{
    const Http::Response answer = co_await Ask("/player/declineFriend", playerId);
    Conclude(answer, "Can't reject request to add as friend. Error: ", success, failure);
}

// Shared end of accepting and declining: an error is logged and leaves the list alone, a good
// answer is applied before the callback.
void FriendsManager::Conclude(const Http::Response& answer, const std::string& complaint, const Delegate<>& success,
                              const Delegate<>& failure)
{
    if (answer.HaveErrors()) {
        Log::Error(complaint + answer.error);
        return Call(failure);
    }
    Apply(answer.Data());
    Call(success);
}

Task<> FriendsManager::RemoveFromFriends(int playerId, Delegate<> success)
{
    const Http::Response answer = co_await Ask("/player/removeFriend", playerId);
    if (answer.HaveErrors())
        co_return Tell(Localizer::GetText("lblRemoveFriendFailed"));

    // Must come before Apply, which replaces the list: the preference's key needs the former
    // friend's name, and the answer may no longer hold it.
    if (const auto former = Friends ? Friends->GetOr(playerId) : nullptr)
        Preferences::Delete(ChatManager::SeenLineKey(playerId, former->nickName));
    Apply(answer.Data());
    Call(success);
}

bool FriendsManager::CheckIfAlreadyFriends(int playerId)
{
    const auto entry = Friends ? Friends->GetOr(playerId) : nullptr;
    // A pending or declined entry can be in the list too, so being found isn't enough.
    return entry && entry->status == FriendStatus::STATUS_ACCEPTED;
}

bool FriendsManager::IsSocialFriend(const Player& player)
{
    return player.social && std::ranges::count(socialFriendsUids, player.social->uid) > 0;
}

bool FriendsManager::IsAlreadyFriends(const Player& player, ContextMenu& menu)
{
    const Ref<ChatMenuBehaviour> chatMenu = ChatMenuBehaviour::Instance();
    const bool isBlacklisted = chatMenu && chatMenu->IsBlacklisted(player.id);
    for (const char* item : {"AddRemoveFriends", "SendMessage"}) {
        if (IsSocialFriend(player) || player.id == ProfileInfo::Instance()->profileId || isBlacklisted)
            menu.HideMenuItem(item);
        else
            menu.ShowMenuItem(item);
    }
    // A conversation is written from the chat's friends pages themselves.
    const Ref<ChatManager> chat = ChatManager::Instance();
    const std::optional<ChatRoom> room = chat && chat->Controller() ? chat->Controller()->CurrentRoom() : std::nullopt;
    // An empty room equals no ChatRoom value, so without a chat controller the item stays as the
    // loop left it. This has to follow the loop, which could show the item again.
    if (GUIPager::ActivePageName() == "Chat" && (room == ChatRoom::Friends || room == ChatRoom::Friend))
        menu.HideMenuItem("SendMessage");
    return CheckIfAlreadyFriends(player.id);
}

void FriendsManager::ShowCursor()
{
    Dispatcher::Send(EventId::ShowCursor, EventInfo_B(true));
}
