/*
 * Runs the hangar's chat: when the hangar has started, it copies the window from its template,
 * then asks the server for messages and passes the answers to the window's controller. Loads and
 * sends share one path, from a form through the request to ChatDataLoaded and on to AfterAnswer,
 * which tells the chat button what to show. Forms carry the last known message id where there is
 * one. The window and its controller exist only after CreateWindow, so the entry points check for
 * them. CheckNewMessage compares the friends' lines with stored previews and sets the flag that
 * AfterAnswer reads.
 */
#include "game/social/chat/ChatManager.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/chat/ChatButton.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatItem.h"
#include "game/social/chat/ChatPage.h"
#include "game/social/friends/FriendsManager.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/indicators/NumericIndicator.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(ChatManager);

using Tanks::Models::Player;

namespace {

constexpr const char* CHAT_PAGE = "Chat";

// The name sent is the enumerator's own in lower case, so renaming a ChatRoom value changes the
// request. Clan becomes "clan", the key that LoadClan writes out itself.
std::string WireName(ChatRoom room)
{
    return Text::Lower(EnumName(room));
}

} // namespace

void ChatManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker,
                            Ref<CorvaneSplashScreen> splashScreen)
{
    m_messageBrokerGlobal = globalBroker;
    m_messageBrokerHangar = hangarBroker;
    m_corvaneSplashScreen = splashScreen;
}

void ChatManager::Describe(Fields& field)
{
    field("chatTemplate", chatTemplate);
    field("templateContainer", templateContainer);
    field.Required("chatToggleButton", chatToggleButton);
    field.Method(BIND(OnChatButtonClicked));
}

void ChatManager::OnWake()
{
    instance = this;
    // Without both objects nothing is subscribed, so the hangar's start does not reach this
    // manager and no window is made.
    if (!chatTemplate || !templateContainer) {
        Log::Error("You have to assign Chat Prefab in Controller_hangar's Chat Manager component!");
        Log::Error("You have to assign Prefab Container in Controller_hangar's Chat Manager component!");
        return;
    }
    m_messageBrokerGlobal->Receive<AfterHangarInitMessage>()
        .Subscribe({this, [this](const AfterHangarInitMessage&) { OnHangarStarted(); }})
        .AddTo(subscriptions);
    m_messageBrokerGlobal->Receive<ClanChangedMessage>()
        .Subscribe({this, [this](const ClanChangedMessage&) { OnClanChanged(); }})
        .AddTo(subscriptions);
    m_messageBrokerHangar->Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton)).AddTo(subscriptions);
    friendMessageManager = std::make_unique<FriendMessageManager>();
}

void ChatManager::OnStart()
{
    // The button stays off until OnHangarStarted has made the window that it opens.
    chatToggleButton->SetActivated(false);
}

void ChatManager::OnDestroy()
{
    // The subscriptions hold callbacks into this object, so they must end with it. The instance is
    // cleared only if it is still this one, since another manager may have taken its place in
    // OnWake.
    subscriptions.Clear();
    if (instance == this)
        instance = nullptr;
}

void ChatManager::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    if (message.button == RightPanelButtonsMessage::ButtonType::btnChat)
        OnChatButtonClicked();
}

void ChatManager::CreateWindow()
{
    // A repeated start message keeps the window that is there, with its pages, instead of adding a
    // second copy.
    if (chat)
        return;
    chat = chatTemplate->Copy({.parent = templateContainer});
    chat->SetName(chatTemplate->Name());
    chat->SetActive(false);
    chatController = chat->Get<ChatController>();
}

void ChatManager::OnHangarStarted()
{
    CreateWindow();
    // LoadCommon asks for clan messages only when there is a clan, so without one the clan room is
    // set up here with null.
    if (!ProfileInfo::Instance()->Clan())
        chatController->InitClanChatRoom(nullptr);
    // The indicators come from the window's controller, so this has to follow CreateWindow.
    if (const Ref<ChatButton> button = chatToggleButton->Object().Get<ChatButton>())
        button->TakeTabIndicators(chatController->indicatorOnFriendsTab, chatController->indicatorOnTeamTab);
    chatToggleButton->SetActivated(true);
    // Started but not awaited: the button already works while the answers are on their way.
    LoadChatMessages_Async();
}

void ChatManager::OnChatButtonClicked()
{
    if (isClicked)
        return;
    // The tab switch and the sound come before the swipe check, so a tap during a swipe still
    // causes both but does not open the window.
    if (chatController)
        chatController->SwitchToPublicChatTab();
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!chat || RightPanel::IsSwiping())
        return;

    // Holds back further taps until a LoadCommon ends, with or without an error. Any common load
    // clears it, not just one started here.
    isClicked = true;
    GUIPager::SetActivePage(CHAT_PAGE, true, true, GUIPager::NO_VOICE);
    m_messageBrokerGlobal->Publish(VoiceRequiredMessage{static_cast<int>(VoiceEventKey::ChatEnter)});
    // The window's first showing loads by itself.
    const bool loadsOnShowing = !chatController->HasPollStarted();
    // HasPollStarted is read before this line, because showing the window may start the poll and
    // change the answer.
    chat->SetActive(true);
    if (!loadsOnShowing)
        LoadChatMessages();
}

// Passes while the window is visible, no page is active or the main menu is shown. On other pages
// the first call passes and later ones do not, since exchange returns the old true once and leaves
// false behind. A call let through by the first test does not use up that single pass. The chat
// must exist, which both callers check.
bool ChatManager::PassesVisibilityGate()
{
    const std::string page = GUIPager::ActivePageName();
    if (chat->IsActiveInScene() || page.empty() || page == GUIPager::MAIN_MENU)
        return true;
    return std::exchange(firstInvocation, false);
}

void ChatManager::LoadChatMessages()
{
    if (chat && PassesVisibilityGate())
        LoadCommon(false);
}

Task<> ChatManager::LoadChatMessages_Async()
{
    if (!chat || !PassesVisibilityGate())
        co_return;
    co_await LoadCommon(true);
}

// Gives nothing both when the room has no page and when its page has no last id yet; callers then
// leave the id out of the form.
std::optional<int> ChatManager::LastIdOf(ChatRoom room) const
{
    const Ref<ChatPage> page = chatController ? chatController->PageOf(room) : nullptr;
    return page ? page->lastId : std::nullopt;
}

Task<> ChatManager::LoadCommon(bool async)
{
    FriendsManager::UpdateFriends();
    WebForm form;
    // Each room with a known last id adds one entry, such as "clan" with 120; the form may also
    // stay empty.
    for (const ChatRoom room : EnumValues<ChatRoom>()) {
        if (const std::optional<int> lastId = LastIdOf(room))
            form.Add(WireName(room), *lastId);
    }
    Task<Http::Response> common = Http::Ask("/chat/getMessages", std::move(form));
    // The three requests run side by side; each answer is applied as it comes.
    if (ProfileInfo::Instance()->Clan())
        LoadClan();
    LoadFriends();

    // Only the common answer is awaited here. The clan and friends loads deal with their own
    // errors and may end after this method.
    const Http::Response answer = co_await std::move(common);
    if (answer.HaveErrors()) {
        HideWaiting();
        LogLoadFailure(answer);
        isClicked = false;
        co_return;
    }
    // Unspecified matches no branch of AfterAnswer, so a common answer leaves the button's counts
    // alone.
    ChatDataLoaded(answer, ChatRoom::Unspecified);
    // The page is fetched again after the await, as the player may have changed tabs. Despite its
    // name, async has no effect on how the requests run: it only lets the length be set on the
    // friends' overview too.
    if (const Ref<ChatPage> page = chatController ? chatController->CurrentPage() : nullptr;
        page && (async || page->room != ChatRoom::Friends))
        UpdateChatParameterArea();
    HideWaiting();
    isClicked = false;
}

void ChatManager::LoadClanMessages()
{
    // Starts the load and returns at once; the _Async form is for callers that wait for the answer
    // to be applied.
    LoadClan();
}

Task<> ChatManager::LoadClanMessages_Async()
{
    co_await LoadClan();
}

Task<> ChatManager::LoadClan()
{
    WebForm form;
    if (const std::optional<int> lastId = LastIdOf(ChatRoom::Clan))
        form.Add("clan", *lastId);
    const Http::Response answer = co_await Http::Ask("/chat/getClanMessages", std::move(form));
    if (answer.HaveErrors()) {
        HideWaiting();
        co_return LogLoadFailure(answer);
    }
    // Passing Clan makes AfterAnswer refresh the team count on the button.
    ChatDataLoaded(answer, ChatRoom::Clan);
    HideWaiting();
}

void ChatManager::LoadFriendsMessages()
{
    LoadFriends();
}

Task<> ChatManager::LoadFriendsMessages_Async()
{
    co_await LoadFriends();
}

Task<> ChatManager::LoadFriends()
{
    WebForm form;
    // Chosen before the await and used again after it, so the answer is treated as what was asked
    // for even if the player changes tabs meanwhile. Holding the reference also keeps the choice
    // independent of the controller's current page.
    const Ref<FriendChatPage> conversation =
        chatController ? chatController->CurrentPage().As<FriendChatPage>() : nullptr;
    if (conversation) {
        form.Add(engine::social::request::PLAYER_ID, conversation->Friend()->id);
        if (const std::optional<int> last = conversation->lastId)
            form.Add(engine::social::request::LAST_MESSAGE_ID, *last);
    }
    const Http::Response answer = co_await Http::Ask("/chat/getFriendsMessages", std::move(form));
    if (answer.HaveErrors()) {
        HideWaiting();
        co_return LogLoadFailure(answer);
    }
    // Without an open conversation the same answer is applied twice, first as Friends and then as
    // Friend. The order matters: the first pass renews the number of friend requests, and the
    // second marks news on the button only if that number is 0.
    if (!conversation)
        ChatDataLoaded(answer, ChatRoom::Friends);
    ChatDataLoaded(answer, ChatRoom::Friend);
    HideWaiting();
}

void ChatManager::SendChatMessage(std::string message, ChatRoom room)
{
    SendToRoom(std::move(message), room);
}

Task<> ChatManager::SendToRoom(std::string message, ChatRoom room)
{
    WebForm form;
    form.Add(engine::social::request::ROOM, WireName(room));
    form.Add(engine::social::request::MESSAGE, message);
    if (const std::optional<int> lastId = LastIdOf(room))
        form.Add(engine::social::request::LAST_MESSAGE_ID, *lastId);
    // Shown before the request and taken off on both ways out; a new early return needs
    // HideWaiting as well, or the indicator stays.
    m_corvaneSplashScreen->SetActiveWaitingIndicator(true);
    const Http::Response answer =
        co_await Http::Ask(room == ChatRoom::Clan ? "/chat/setClanMessage" : "/chat/setMessage", std::move(form));
    if (answer.HaveErrors()) {
        HideWaiting();
        co_return Log::Error("Can't send message to our server. Error: " + answer.error, true);
    }
    // The answer is handled like that of a load of this room. The sent text is not put on the page
    // here; what appears comes from the answer.
    ChatDataLoaded(answer, room);
    HideWaiting();
}

void ChatManager::SendFriendMessage(std::shared_ptr<Player> friendPlayer, std::string message)
{
    SendToFriend(std::move(friendPlayer), std::move(message));
}

// The parameters are taken by value because the friend and the text are used again after the
// await, when the caller's own objects may be gone.
Task<> ChatManager::SendToFriend(std::shared_ptr<Player> friendPlayer, std::string message)
{
    Logger::Warning(Format("Send message \"{0}\" to {1}", message, friendPlayer->ToString()));
    WebForm form;
    form.Add(engine::social::request::PLAYER_ID, friendPlayer->id);
    form.Add(engine::social::request::MESSAGE, message);
    if (const std::optional<int> lastId = LastIdOf(ChatRoom::Friend))
        form.Add(engine::social::request::LAST_MESSAGE_ID, *lastId);
    m_corvaneSplashScreen->SetActiveWaitingIndicator(true);
    const Http::Response answer = co_await Http::Ask("/chat/setFriendMessage", std::move(form));
    if (answer.HaveErrors()) {
        HideWaiting();
        co_return Log::Error("Can't send message to our server. Error: " + answer.error, true);
    }
    // So that his own words do not mark the friend's line as unread.
    myLastMessage = message;
    // Noted only after the server has accepted the message, and before ChatDataLoaded, so that
    // both values are in place if handling the answer leads to CheckNewMessage.
    myLastChatId = friendPlayer->id;
    ChatDataLoaded(answer, ChatRoom::Friend);
    HideWaiting();
}

void ChatManager::ChatDataLoaded(const Http::Response& response, ChatRoom room)
{
    if (!chatController)
        return;
    chatController->ChatDataReceived(response.Data(), room);
    // Comes after the controller has taken in the data, because the request counts are read back
    // from it.
    AfterAnswer(room);
}

Task<> ChatManager::ChatDataLoaded_Async(Http::Response response, ChatRoom room)
{
    if (!chatController)
        co_return;
    // The response is this coroutine's own copy, so it lives through the wait. AfterAnswer must
    // still follow the controller's work, hence the await.
    co_await chatController->ChatDataReceived_Async(response.Data(), room);
    AfterAnswer(room);
}

void ChatManager::AfterAnswer(ChatRoom room)
{
    if (room == ChatRoom::Clan) {
        // The count is stored as it is, while the button gets HIDDEN for anything below 1: 3 shows
        // 3, and 0 hides the number.
        cachedRequestsTeamNumber = chatController->ClanRequests();
        RequestsTeamNumberUpdated(cachedRequestsTeamNumber >= 1 ? cachedRequestsTeamNumber : ChatButton::HIDDEN);
    } else if (room == ChatRoom::Friends) {
        // Stored even when nothing is shown, because the Friend branch below tests it for 0.
        cachedRequestsFriendsNumber = chatController->FriendsRequests();
        RequestsFriendsNumberUpdated(cachedRequestsFriendsNumber >= 1 ? cachedRequestsFriendsNumber
                                                                      : ChatButton::HIDDEN);
    } else if (room == ChatRoom::Friend && cachedRequestsFriendsNumber == 0) {
        // A conversation's news show on the button only while no friend request is waiting.
        RequestsFriendsNumberUpdated(isShowIndicator ? NumericIndicator::ATTENTION : ChatButton::HIDDEN);
    }
}

// Friend 42 with the nick "Tank" gives "ChatWith42(Tank)". Since the nick is part of the key, a
// friend who changes it has no stored preview and his line counts as new again. Changing the
// format would have the same effect for all friends.
std::string ChatManager::SeenLineKey(int friendId, const std::string& nickName)
{
    return Format("ChatWith{0}({1})", friendId, nickName);
}

void ChatManager::CheckNewMessage()
{
    const Ref<FriendsChatPage> overview = chatController ? chatController->FriendsPage() : nullptr;
    // Worked out anew on each call, and cleared even when there is no overview, so an old mark
    // does not linger.
    isShowIndicator = false;
    if (!overview)
        return;

    const std::string defaultText = Localizer::GetText(DEFAULT_FRIEND_MESSAGE);
    const Ref<ChatPage> current = chatController->CurrentPage();
    const Ref<FriendChatPage> conversation = current.As<FriendChatPage>();
    for (const Ref<ChatItemMessageFriendsPage>& line : overview->FriendLines()) {
        isNewMessage = false;
        // Lines must have been through Init by now, since the player is read without a check.
        const Player& sender = *line->player;
        const std::string key = SeenLineKey(sender.id, sender.nickName);
        const std::string& text = line->message.content;
        // New means that nothing is stored for this friend, or that the text differs from the
        // stored one and is not the default. With "hi" stored, "hello" is new, but "hi" again or
        // the default text is not. A line without a stored preview is new even with the default
        // text.
        isNewMessage = !Preferences::Has(key) || (Preferences::GetText(key) != text && text != defaultText);
        if (!isNewMessage)
            continue;

        const bool isOpen = GUIPager::ActivePageName() == CHAT_PAGE && conversation &&
                            conversation->room == ChatRoom::Friend && conversation->Friend()->id == sender.id;
        const bool isOwnLast = sender.id == myLastChatId && text == myLastMessage;
        // Such a line is stored as seen, so the next call finds the same text under the key and
        // skips it.
        if (isOpen || isOwnLast) {
            Preferences::SetText(key, text);
            Preferences::Save();
            isNewMessage = false;
        }
        // The noted message is used up by its first match, so it excuses a line only once.
        if (isOwnLast) {
            myLastChatId = -1;
            myLastMessage = " ";
        }
        // Reached only by lines that were new at the start of this pass; one just stored as seen
        // is painted plain.
        line->PaintMessage(isNewMessage);
        isShowIndicator = isShowIndicator || isNewMessage;
    }
}

bool ChatManager::CheckRequest(int playerId) const
{
    return chatController && chatController->CheckRequest(playerId);
}

void ChatManager::UpdateChatParameterArea()
{
    // The length is 91 for each item less 5 in all, so ten items give 905. It must be set again
    // whenever the number of items changes.
    if (const Ref<ChatPage> page = chatController ? chatController->CurrentPage() : nullptr)
        page->scrollArea->SetContentLength(91.0f * static_cast<float>(page->ItemCount()) - 5);
}

void ChatManager::OnClanChanged()
{
    if (!chat)
        return;
    // The former clan's room goes before the request, because LoadClan takes the last id from
    // whatever page the room has at that moment.
    chatController->RemoveChatRoom(ChatRoom::Clan);
    if (ProfileInfo::Instance()->Clan())
        LoadClan();
    else
        chatController->InitClanChatRoom(nullptr);
}

void ChatManager::HideWaiting()
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
}

void ChatManager::LogLoadFailure(const Http::Response& response)
{
    const std::string error = "Can't load chat data. Error: " + response.error;
    const std::string result = "Result text: " + response.Text();
    // The terms box is the HTTP client's answer to this one.
    if (response.ServerError() == Http::Error::PLAYER_EULA_NOT_ACCEPTED) {
        // The texts are the same in both branches; this error only lowers them to warnings.
        Logger::Warning(error);
        Logger::Warning(result);
    } else {
        Log::Error(error, true);
        Log::Error(result, true);
    }
}
