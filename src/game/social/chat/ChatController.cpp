/*
 * Runs a chat window whose rooms each have a page, all sharing one scroll area. ChatManager is
 * asked for loads on a timer, and its answers enter at ChatDataReceived, which reads them into a
 * model, creates missing pages and tabs, and then adds messages and requests. Tab clicks and calls
 * from other code meet in RoomChanged, the one place that makes a page current; sending and the
 * input checks take their room from that page. Typed text passes through OnMessageChanged, which
 * holds it to the limits, and leaves through SendChatMessage.
 */
#include "game/social/chat/ChatController.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatRequestItems.h"
#include "game/social/chat/ChatTabs.h"
#include "game/social/chat/ReadAllMessagesButton.h"
#include "game/social/friends/FriendMessageManager.h"
#include "game/social/friends/FriendsManager.h"
#include "game/startup/GameData.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/ui/indicators/NumericIndicator.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/panels/TabControl.h"

#include <cmath>

REGISTER_COMPONENT(ChatController);

using namespace Tanks::Models;

namespace {

/// Whether the text keeps to both limits of a message.
bool IsWithinLimits(std::string_view text)
{
    // The letter limit is exclusive and the byte limit inclusive: 123 one-byte letters pass, 124
    // do not. With two-byte letters the bytes decide first, as 74 of them fill all 148.
    return Text::Length(text) < ChatController::SIGNLIMIT && text.size() <= ChatController::BYTELENGTHLIMIT;
}

// What the developers' chords Alt+Z and Alt+X send, to fill a room quickly.
constexpr const char* DEVELOPMENT_TEXT_Z = "(V) ( ;,,;) (V)";
constexpr const char* DEVELOPMENT_TEXT_X = "(V) (;,,; ) (V)";

} // namespace

void ChatController::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    m_messageBrokerGlobal = globalBroker;
    m_profileInfo = profileInfo;
}

void ChatController::Describe(Fields& field)
{
    field.Required("chatMessageTemplate", chatMessageTemplate);
    field.Required("chatMessageFriendsPageTemplate", chatMessageFriendsPageTemplate);
    field.Required("requestToJoinClanTemplate", requestToJoinClanTemplate);
    field.Required("requestToAddAsFriendTemplate", requestToAddAsFriendTemplate);
    field.Required("joinClanMessageTemplate", joinClanMessageTemplate);
    // Fields listed without Required may stay unset, so this template, the two colliders and the
    // click sound are tested before use. The plain values further down have defaults in the class.
    field("noFriendsMessageTemplate", noFriendsMessageTemplate);
    field("chatDateMessageTemplate", chatDateMessageTemplate);
    field.Required("tabsTemplate", tabsTemplate);
    field.Required("countryTabTemplate", countryTabTemplate);
    field.Required("clanTabTemplate", clanTabTemplate);
    field.Required("friendsTab", friendsTab);
    field.Required("scrollArea", scrollArea);
    field.Required("messageInput", messageInput);
    field.Required("btnSend", btnSend);
    field.Required("tabControl", tabControl);
    field.Required("controls", controls);
    field.Required("btnReadAllMessages", btnReadAllMessages);
    field("_antiSenderCollider", _antiSenderCollider);
    field("_antiSenderColliderFriends", _antiSenderColliderFriends);
    field("indicatorOnFriendsTab", indicatorOnFriendsTab);
    field("clickSound", clickSound);
    field("messagesToShow", messagesToShow);
    field("spacingBetweenMessages", spacingBetweenMessages);
    field("nickNameDelimiter", nickNameDelimiter);
    field.Method(BIND(SendChatMessage));
    field.Method(BIND(OnArrowClick));
    field.Method(BIND(OnCloseClick));
}

void ChatController::OnWake()
{
    messageInput->changed += BIND(OnMessageChanged);
    // One press of Return can reach both this handler and OnUpdate. SendChatMessage clears the
    // text and userTyped, so whichever comes second finds nothing to send.
    messageInput->submitted += {this, [this] {
                                    if (userTyped)
                                        SendChatMessage();
                                }};
    messageInput->GetLabel()->SetMaxCharacters(messageInput->maxLength);
    tabControl->onTabChanged += BIND(RoomChanged);
    btnReadAllMessages->SubscribeOnClick(BIND(ReadAllMessages));
    // The label's resting place is taken before any text has moved it; FitInputLabel counts its
    // shift from here.
    startTextPostition = messageInput->GetLabel()->Object().LocalPosition().x;
    btnSend->SetEnabled(false);
}

void ChatController::OnStart()
{
    // A field without a size gives 0, which FitInputLabel takes as "never shift the label".
    fieldLength = messageInput->Object().Get<Sized>() ? messageInput->Object().Get<Sized>()->Size().x : 0;
    SetUpChatHeight();
}

void ChatController::OnUpdate()
{
    // A focused input sends on Return by itself; this also covers the player who typed and then tapped elsewhere.
    if (userTyped && (RawInput::WasPressed(Key::Return) || RawInput::WasPressed(Key::KeypadEnter)))
        SendChatMessage();
    // Everything below is for development builds with Alt held; code meant for players has to
    // stand above this return.
    if (!Device::IsDevelopmentBuild() || !RawInput::IsHeld(Key::LeftAlt))
        return;
    if (RawInput::WasPressed(Key::Z))
        SendDevelopmentText(DEVELOPMENT_TEXT_Z);
    else if (RawInput::WasPressed(Key::X))
        SendDevelopmentText(DEVELOPMENT_TEXT_X);
}

void ChatController::OnLateUpdate()
{
    // Both sides are whole numbers or empty, so the window is reshaped only when the rounded edge
    // changes, not in every frame.
    if (CameraLowerEdge() != lastCamHeight)
        SetUpChatHeight();
}

std::optional<int> ChatController::CameraLowerEdge()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (!hangar || !hangar->GuiCamera())
        return std::nullopt;
    // Rounding keeps tiny float differences of the camera from counting as a new height in
    // OnLateUpdate.
    return RoundToInt(hangar->GuiCamera()->VisibleExtents().Min().y);
}

void ChatController::SetUpChatHeight()
{
    // The value is remembered even when it is empty. If the hangar or its camera is not there yet,
    // OnLateUpdate sees a difference as soon as an edge can be read, and calls this again.
    lastCamHeight = CameraLowerEdge();
    const Ref<LayoutRect> window = Object().Get<LayoutRect>();
    if (!lastCamHeight || !window)
        return;
    // The top stays under the hangar's upper panel, so a wide screen gets a shorter window and a tall one a longer.
    window->Reshape({0, static_cast<float>(*lastCamHeight) - window->WorldMin().y}, {0, 0});
}

void ChatController::OnEnable()
{
    updateNeeded = true;
    // A reopened window does not load at once: the running interval sees updateNeeded at its next
    // tick, within 5 seconds. Subscribing again at each opening would multiply the loads.
    if (hasPollStarted)
        return;
    hasPollStarted = true;
    if (const Ref<ChatManager> manager = ChatManager::Instance())
        manager->LoadChatMessages();
    // The poll lives as long as the window; closing it only pauses the loads.
    Streams::Interval(POLL_SECONDS).Subscribe({this, [this](const std::int64_t&) {
                                                   if (updateNeeded && ChatManager::Instance())
                                                       ChatManager::Instance()->LoadChatMessages();
                                               }});
}

void ChatController::OnDisable()
{
    updateNeeded = false;
}

// Applying answers

Chat ChatController::ReadModel(const Value& data, ChatRoom room, const ProfileInfo& profile)
{
    // This points into the manager's own dictionary and is null while there is none, so the room
    // models have to cope with a missing list.
    const FriendsDictionary* list = FriendsManager::Friends ? &*FriendsManager::Friends : nullptr;
    // The answers for a friend, for the friends' overview and for the clan hold a single room
    // each, which is wrapped in a Chat here. Other answers are parsed whole by Chat itself and can
    // bring several rooms.
    switch (room) {
    case ChatRoom::Friend:
        return Chat(room, std::make_shared<FriendRoom>(data, profile, list), 0);
    case ChatRoom::Friends:
        return Chat(room, std::make_shared<FriendsRoom>(data, profile, list), 0);
    case ChatRoom::Clan:
        return Chat(room, std::make_shared<ClansRoom>(data), 0);
    default:
        return Chat(data);
    }
}

void ChatController::PrepareFriendsOverview(const Chat& model)
{
    const Ref<FriendsChatPage> overview = FriendsPage();
    if (!model.rooms.Contains(ChatRoom::Friends) || !overview)
        return;
    // The scroll value has to be read before Clear empties the page. The overview is rebuilt from
    // each answer, so without clearing, its lines and requests would pile up with every poll.
    overview->containerPositionY = scrollArea->Value();
    overview->Clear();
}

void ChatController::ChatDataReceived(const Value& data, ChatRoom room)
{
    const Chat model = ReadModel(data, room, *m_profileInfo);
    // The old overview is cleared before anything new is added. On the first friends' answer there
    // is no page yet; InitChatRooms then creates an empty one.
    if (room == ChatRoom::Friends)
        PrepareFriendsOverview(model);
    // Pages must exist before AddMessages runs, because it skips the messages of a room that has
    // none.
    InitChatRooms(model, room);
    // The ban is a point in time, and the box wants the seconds left: a ban until 1600 at a
    // corrected time of 1000 shows 600 seconds.
    if (model.ban > 0)
        ShowBannedForMessage(std::llround(static_cast<double>(model.ban) - GameData::CorrectedCurrentTimeStamp()));

    bool hasNew = false;
    AddMessages(model, hasNew);
    AddRequests(model, room);
    // This comes after both the messages and the requests, since it judges by whether the page is
    // still empty.
    if (room == ChatRoom::Friends)
        ExplainEmptyFriendsOverview(model);
    AfterMessages(hasNew);
}

void ChatController::ExplainEmptyFriendsOverview(const Chat& model)
{
    const Ref<FriendsChatPage> overview = FriendsPage();
    if (!model.rooms.Contains(ChatRoom::Friends) || !overview || !overview->ItemObjects().empty() ||
        !noFriendsMessageTemplate)
        return;
    // The next load clears the page, so the line goes as soon as a friend or a request comes.
    ChatItem::Place(*overview, &noFriendsMessageTemplate->Object());
    overview->RestorePosition();
}

Task<> ChatController::ChatDataReceived_Async(Value data, ChatRoom room)
{
    // Items are made on this thread at once, so the twin only has to keep the order of the steps.
    ChatDataReceived(data, room);
    co_return;
}

void ChatController::AddMessages(const Chat& model, bool& hasNew)
{
    for (const ChatRoom room : EnumValues<ChatRoom>()) {
        const Ref<ChatPage> page = PageOf(room);
        const std::shared_ptr<Room> messages = model.rooms.GetOr(room);
        if (!page || !messages || messages->messages.empty())
            continue;

        if (room == ChatRoom::Friend) {
            const Ref<FriendChatPage> conversation = page.As<FriendChatPage>();
            const auto* answer = dynamic_cast<const FriendRoom*>(messages.get());
            // A conversation answer counts only for the page of that very friend: one made for the overview, or for
            // a friend whose page has since been replaced, would mix in another's messages.
            if (!answer || !conversation || answer->friendId != conversation->Friend()->id)
                continue;
            // The manager's list is updated only while this conversation is the page shown; an
            // answer for a hidden one still adds its messages below.
            if (conversation == currentChatPage && ChatManager::friendMessageManager)
                ChatManager::friendMessageManager->UpdateListIdFriend(*answer);
        }
        // The overview was just cleared, so all its lines are added without comparing ids. hasNew
        // stays untouched; otherwise each poll would play the sound again.
        if (room == ChatRoom::Friends) {
            for (const Message& message : messages->messages)
                page->AddChatMessage(message);
            continue;
        }
        for (const Message& message : messages->messages) {
            // Answers can repeat messages already shown. With lastId 41, an answer of 40, 41, 42
            // adds only 42. Ids must rise within an answer: if 42 came before 41, then 41 would be
            // dropped. lastId is read afresh on each pass because the loop moves it on.
            if (const std::optional<int> last = page->lastId; last && message.id <= *last)
                continue;
            page->AddChatMessage(message);
            page->lastId = message.id;
            hasNew = true;
        }
    }
}

void ChatController::AddRequests(const Chat& model, ChatRoom room)
{
    if (room == ChatRoom::Clan) {
        // The count starts again with each clan answer instead of growing, so a request that is
        // gone from the answer is no longer counted. It counts also when there is no page to show
        // the request on.
        clanRequests = 0;
        const auto* clanRoom = dynamic_cast<const ClansRoom*>(model.rooms.GetOr(ChatRoom::Clan).get());
        const Ref<ClanChatPage> page = PageOf(ChatRoom::Clan).As<ClanChatPage>();
        // The conditional yields a copy of the list, or an empty list when the answer has no clan
        // room. The loop keeps that copy alive to its end.
        for (const RequestToJoinClan& request :
             clanRoom ? clanRoom->clanJoinRequests : std::vector<RequestToJoinClan>{}) {
            if (page)
                page->AddRequestToJoinClan(request);
            ++clanRequests;
        }
    } else if (room == ChatRoom::Friends) {
        friendsRequests = 0;
        const auto* friendsRoom = dynamic_cast<const FriendsRoom*>(model.rooms.GetOr(ChatRoom::Friends).get());
        const Ref<FriendsChatPage> page = FriendsPage();
        for (const RequestToAddAsFriend& request :
             friendsRoom ? friendsRoom->addAsFriendRequests : std::vector<RequestToAddAsFriend>{}) {
            if (page)
                page->AddRequestToAddAsFriend(request);
            ++friendsRequests;
        }
    }
}

void ChatController::AfterMessages(bool hasNew)
{
    if (const Ref<ChatManager> manager = ChatManager::Instance()) {
        // CheckNewMessage goes first, so that the button is set from the state after this answer.
        manager->CheckNewMessage();
        btnReadAllMessages->SetActiveButton(manager->IsShowIndicator());
    }
    if (hasNew) {
        UpdatePage();
        if (Object().IsActiveInScene() && clickSound)
            AudioDispatcher::PlayClip(clickSound);
    }
    // This runs after every answer, also one without new messages.
    if (currentChatPage)
        currentChatPage->RefreshSquadInviteButtons();
}

// Pages and tabs

void ChatController::Register(ChatRoom room, const Ref<ChatPage>& page)
{
    // A new page starts hidden and only RoomChanged activates it, so pages created in the
    // background do not cover the one shown.
    page->Object().SetActive(false);
    chatRooms.Set(room, page);
}

void ChatController::InitChatRooms(const Chat& model, ChatRoom room)
{
    if (room == ChatRoom::Unspecified) {
        InitCommonChatRooms(model);
        // Common tabs are appended at the end, which would leave the friends' tab in the middle.
        // With the friends' tab at index 1 of 2, a new tab gets index 2, and the friends' tab then
        // moves there.
        RefreshFriendsTabPosition();
        // The wait ends by itself here: ShowRoom leads to RoomChanged, which resets the flag.
        if (countryRoomAwaited && PageOf(ChatRoom::Country))
            ShowRoom(ChatRoom::Country);
    } else if (room == ChatRoom::Clan) {
        InitClanChatRoom(&model);
        RefreshFriendsTabPosition();
    } else if (room == ChatRoom::Friends) {
        InitFriendsTab();
    }
    // A page that is already shown is never replaced from here on. With none, as at the first
    // answer or after RemoveChatRoom took the current page, the first room in enum order that has
    // a page steps in.
    if (currentChatPage)
        return;
    for (const ChatRoom value : EnumValues<ChatRoom>()) {
        if (PageOf(value)) {
            ShowRoomMeanwhile(value);
            break;
        }
    }
}

void ChatController::ShowRoomMeanwhile(ChatRoom room)
{
    // RoomChanged takes every change for a real choice and ends the wait, so the flag is saved
    // around the call and put back.
    const bool awaited = countryRoomAwaited;
    ShowRoom(room);
    countryRoomAwaited = awaited;
}

void ChatController::InitCommonChatRooms(const Chat& model)
{
    for (const auto& [room, roomModel] : model.rooms) {
        // Clan, friends and single conversations have creation paths of their own. A room that
        // already has a page is skipped too, which makes it harmless to pass the same answer
        // again.
        if (!roomModel || roomModel->name == UNKNOWN_AREA_NAME || room == ChatRoom::Clan || room == ChatRoom::Friends ||
            room == ChatRoom::Friend || PageOf(room))
            continue;
        Register(room, ChatPage::Create<ChatPage>(room, scrollArea, *this));
        const Ref<Tab> tab = room == ChatRoom::Country
                                 ? CountryTab::Create(room, countryTabTemplate, roomModel).As<Tab>()
                                 : Tab::Create(room, tabsTemplate).As<Tab>();
        tabControl->AddTab(static_cast<int>(tabControl->Tabs().size()), tab);
    }
}

void ChatController::InsertClanTab()
{
    if (tabControl->FindTab(ChatRoom::Clan))
        return;
    const Ref<ClanTab> tab = Tab::Create(ChatRoom::Clan, clanTabTemplate);
    tabControl->AddTab(0, tab);
    // ChatButton picks the indicator up from this field, so it must be set whenever the clan tab
    // is made.
    indicatorOnTeamTab = tab->indicator;
}

void ChatController::InitClanChatRoom(const Chat* model)
{
    // An existing page stays as it is, whether it is a clan's room or the invitation. To change
    // from one to the other, RemoveChatRoom must drop the page first.
    if (PageOf(ChatRoom::Clan))
        return;
    const Ref<ClanChatPage> page = ChatPage::Create<ClanChatPage>(ChatRoom::Clan, scrollArea, *this);
    Register(ChatRoom::Clan, page);
    // A null model, or one without the clan room, means that there is no clan; the page then
    // becomes the invitation.
    if (model && model->rooms.Contains(ChatRoom::Clan)) {
        InsertClanTab();
        if (!currentChatPage)
            ShowRoomMeanwhile(ChatRoom::Clan);
        return;
    }
    // A player without clan is invited to join one; below the account's level he has no tab to get there.
    if (m_profileInfo->Level() > OptionsValues::accountManagementMinLevel)
        InsertClanTab();
    page->AddJoinClanMessage();
}

void ChatController::InitFriendsTab()
{
    if (FriendsPage())
        return;
    Register(ChatRoom::Friends, ChatPage::Create<FriendsChatPage>(ChatRoom::Friends, scrollArea, *this));
    // Unlike the other tabs, this one is not created from a template: the same friendsTab object
    // is added.
    tabControl->AddTab(static_cast<int>(tabControl->Tabs().size()), friendsTab);
}

void ChatController::RefreshFriendsTabPosition()
{
    if (FriendsPage())
        tabControl->MoveTabLast(ChatRoom::Friends, static_cast<int>(tabControl->Tabs().size()) - 1);
}

void ChatController::RemoveChatRoom(ChatRoom room)
{
    if (const Ref<ChatPage> page = PageOf(room)) {
        page->Object().Destroy();
        // Destroying the page ends its object, so the current page must be let go with it. The
        // next answer through InitChatRooms then finds a page to show instead.
        if (currentChatPage == page)
            currentChatPage = nullptr;
    }
    chatRooms.Remove(room);
    if (tabControl->FindTab(room))
        tabControl->RemoveTab(room);
}

Ref<ChatPage> ChatController::PageOf(ChatRoom room) const
{
    return chatRooms.GetOr(room);
}

Ref<FriendsChatPage> ChatController::FriendsPage() const
{
    return PageOf(ChatRoom::Friends).As<FriendsChatPage>();
}

std::optional<ChatRoom> ChatController::CurrentRoom() const
{
    return currentChatPage ? std::optional(currentChatPage->room) : std::nullopt;
}

// Showing a room

void ChatController::ShowRoom(ChatRoom room)
{
    // If the tabs do report the switch, RoomChanged has already run when the page is compared
    // below, and it is not run a second time.
    tabControl->SwitchTo(room);
    // The window is made inactive, and its tabs report nothing until it has first been shown.
    if (!currentChatPage || currentChatPage->room != room)
        RoomChanged(room);
}

void ChatController::RoomChanged(const TabRoom& target)
{
    const ChatRoom room = target.As<ChatRoom>();
    // A room that the player chose, and the country's room itself, end the wait for it.
    countryRoomAwaited = false;
    const Ref<ChatPage> page = PageOf(room);
    // The window's template shows the input row of a room; the friends' overview hides it also as the first page shown.
    if (currentChatPage || page) {
        // A conversation with one friend also counts as a room with input; only the overview swaps
        // the input row for the read-all button.
        controls->SetActive(room != ChatRoom::Friends);
        btnReadAllMessages->SetVisibleButton(room == ChatRoom::Friends);
    }
    if (currentChatPage) {
        currentChatPage->Object().SetActive(false);
        // The friends' tab carries the friend's name only while his conversation is open.
        if (currentChatPage->room == ChatRoom::Friend)
            friendsTab->ChangeLabelToFriendName("");
    }
    if (!page)
        return;
    currentChatPage = page;
    page->Object().SetActive(true);
    // Opening a conversation counts as reading it, so only this friend's line is marked.
    if (room == ChatRoom::Friend)
        MarkFriendLinesSeen(page.As<FriendChatPage>()->Friend()->id);

    // The scroll area is shared by all pages, so it must be given the new content, and the
    // container its layout, before the value is set back to 0. Otherwise the new page would keep
    // the scroll value of the last one.
    scrollArea->SetContent(&page->Object());
    page->Container()->Refresh();
    scrollArea->SetValue(0);
    page->Reposition();
    if (_antiSenderColliderFriends)
        _antiSenderColliderFriends->SetActive(room == ChatRoom::Friends);
    if (_antiSenderCollider)
        _antiSenderCollider->SetActive(room != ChatRoom::Friends);
}

void ChatController::MarkFriendLinesSeen(std::optional<int> onlyFriend)
{
    const Ref<FriendsChatPage> overview = FriendsPage();
    if (!overview)
        return;
    for (const Ref<ChatItemMessageFriendsPage>& line : overview->FriendLines()) {
        // Without an id every line of the overview is marked, as ReadAllMessages wants it.
        if (onlyFriend && line->player->id != *onlyFriend)
            continue;
        // What is stored is the text of the last seen line, under a key for each player. Saving
        // waits until the loop is done, so many friends cost one write.
        Preferences::SetText(ChatManager::SeenLineKey(line->player->id, line->player->nickName), line->message.content);
    }
    Preferences::Save();
}

void ChatController::OpenChatWithFriend(std::shared_ptr<Player> friendPlayer)
{
    // At most one conversation page exists. The old one is destroyed even for the same friend, and
    // currentChatPage must be cleared before RoomChanged, which would otherwise deactivate a
    // destroyed object.
    if (const Ref<ChatPage> old = PageOf(ChatRoom::Friend)) {
        old->Object().Destroy();
        if (currentChatPage == old)
            currentChatPage = nullptr;
    }
    // The name is copied first because friendPlayer is moved away in the next statement.
    const std::string nickName = friendPlayer->nickName;
    Register(ChatRoom::Friend, FriendChatPage::Create(scrollArea, std::move(friendPlayer), *this));
    // A conversation has no tab to switch to, so the selection is cleared and RoomChanged is
    // called directly instead of ShowRoom.
    tabControl->ClearSelection();
    RoomChanged(ChatRoom::Friend);
    if (currentChatPage && currentChatPage->room == ChatRoom::Friend)
        friendsTab->ChangeLabelToFriendName(nickName);
}

void ChatController::SwitchToFriendsTab()
{
    if (tabControl && tabControl->FindTab(ChatRoom::Friends))
        ShowRoom(ChatRoom::Friends);
}

void ChatController::SwitchToPublicChatTab()
{
    // The window can open before a common answer has brought the country's room, when the server refused the loads
    // of the hangar's start. The page that stands in meanwhile must not keep the room's lines out of sight.
    if (tabControl && tabControl->FindTab(ChatRoom::Country))
        ShowRoom(ChatRoom::Country);
    else
        countryRoomAwaited = true;
}

// Typing and sending

std::string ChatController::GetMessageText() const
{
    return messageInput->Text();
}

void ChatController::SetMessageText(const std::string& text)
{
    messageInput->SetText(text);
}

void ChatController::OnMessageChanged(const Ref<TextField>&)
{
    std::string text = GetMessageText();
    // An empty field returns early: emptying it neither counts as typing nor ends the wait for the
    // country's room.
    if (text.empty()) {
        btnSend->SetEnabled(false);
        return;
    }
    // A line begun in a room that takes it keeps that room in front, the button's room notwithstanding; one begun where
    // nothing can be sent, on the invitation to join a clan or the friends' overview, waits for the button's room.
    if (TakesLines(CurrentRoom()))
        countryRoomAwaited = false;
    // A nickname put in by a click does not count as typing, so on its own it cannot be sent by
    // the button or Return. If the player had typed before, the flag stays set.
    if (!nickClicked)
        userTyped = true;
    btnSend->SetEnabled(userTyped);

    // When the text was cut, CutToLimits has already stored the new safe length; a text left whole
    // records its own length as the one to fall back to.
    if (const std::string kept = CutToLimits(text, _safeLength); kept != text)
        SetMessageText(kept);
    else
        _safeLength = Text::Length(text);
    FitInputLabel();
}

std::string ChatController::CutToLimits(std::string_view text, int& safeLength)
{
    if (IsWithinLimits(text))
        return std::string(text);
    // A pasted text can be longer than anything typed before it: cut to the last good length, then by letters until
    // both limits hold.
    std::string kept = Text::Left(text, std::min(safeLength, SIGNLIMIT - 1));
    // Suppose 123 is the safe length and 100 two-byte letters are pasted: all 100 pass the first
    // cut but take 200 bytes, so letters are dropped until 74 remain, at 148 bytes. The loop must
    // end, as an empty text meets both limits.
    while (!IsWithinLimits(kept))
        kept = Text::Left(kept, Text::Length(kept) - 1);
    safeLength = Text::Length(kept);
    return kept;
}

void ChatController::FitInputLabel()
{
    const Ref<Label> label = messageInput->GetLabel();
    const float width = label->Measure(label->Text()).width;
    Vector3 position = label->Object().LocalPosition();
    // Text wider than the field moves left by the excess, which keeps its end in view. From a
    // resting place of 10, a text 340 wide in a field of 300 is put at 10 - 40 = -30.
    position.x =
        fieldLength > 0 && width > fieldLength ? startTextPostition - (width - fieldLength) : startTextPostition;
    label->Object().SetLocalPosition(position);
}

bool ChatController::TakesLines(std::optional<ChatRoom> room) const
{
    return room && room != ChatRoom::Friends && (room != ChatRoom::Clan || m_profileInfo->Clan());
}

void ChatController::InsertNickName(const std::string& nickName)
{
    // The flag covers both calls below, as setting the text may itself raise the field's change
    // event. It must be reset afterwards, or real typing would no longer enable sending.
    nickClicked = true;
    SetMessageText(GetMessageText() + nickName + nickNameDelimiter);
    OnMessageChanged(messageInput);
    nickClicked = false;
}

void ChatController::SendDevelopmentText(const char* text)
{
    // userTyped is not needed here: SendChatMessage looks only at the text and the room.
    SetMessageText(text);
    SendChatMessage();
}

void ChatController::SendChatMessage()
{
    const std::string text = GetMessageText();
    const std::optional<ChatRoom> room = CurrentRoom();
    // This leaves the text in the field, so a line begun where nothing can be sent is still there
    // after a change of room.
    if (text.empty() || !TakesLines(room))
        return;

    if (m_profileInfo->Level() < OptionsValues::chatMinAccessLevel) {
        MessageBox::Show(MessageBox::Type::Info,
                         Localizer::GetText("lblInaccessible", OptionsValues::chatMinAccessLevel));
    } else if (room == ChatRoom::Friend) {
        const Ref<FriendChatPage> conversation = currentChatPage.As<FriendChatPage>();
        // The friend is looked up at the moment of sending, because his status may have changed
        // since the page was opened. He must be in the list and neither pending nor declined for
        // the line to go out.
        const auto entry = conversation && FriendsManager::Friends
                               ? FriendsManager::Friends->GetOr(conversation->Friend()->id)
                               : nullptr;
        if (entry && entry->status != FriendStatus::STATUS_PENDING && entry->status != FriendStatus::STATUS_DECLINED)
            ChatManager::Instance()->SendFriendMessage(conversation->Friend(), text);
        scrollArea->SetValue(0);
    } else {
        ChatManager::Instance()->SendChatMessage(text, *room);
        scrollArea->SetValue(0);
    }
    // All branches above end here, the level notice included, so the field is emptied either way.
    // With the text empty, the last call switches the send button off.
    SetMessageText("");
    userTyped = false;
    messageInput->SetFocus(false);
    OnMessageChanged(messageInput);
}

// Reading

void ChatController::ReadAllMessages()
{
    MarkFriendLinesSeen(std::nullopt);
    if (const Ref<ChatManager> manager = ChatManager::Instance())
        manager->LoadChatMessages();
    // The button goes off at once, without waiting for the load. The next answer sets it again
    // from the manager's state in AfterMessages.
    btnReadAllMessages->SetActiveButton(false);
}

bool ChatController::CheckRequest(int playerId) const
{
    const Ref<FriendsChatPage> overview = FriendsPage();
    // Before the overview exists no request can be on it, so the answer is no.
    return overview && overview->CheckRequest(playerId);
}

void ChatController::UpdatePage()
{
    if (currentChatPage)
        currentChatPage->Reposition();
}

void ChatController::ShowBannedForMessage(std::int64_t seconds)
{
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ChatBannedFor", Clock::GetTimerString(seconds)));
}

void ChatController::OnArrowClick()
{
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::SmallArrow});
}

void ChatController::OnCloseClick()
{
    // The window goes whole, also from a friend's conversation, where the Back key only returns to the overview.
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Back});
    GUIPager::Back();
}
