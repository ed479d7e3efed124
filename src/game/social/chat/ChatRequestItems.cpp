/*
 * Handles the chat's requests to join the clan or become a friend, the clan invitation and the
 * date line. For a request, Init stores what is shown, a tap starts one decision guarded by
 * isDeciding, and success leads to a message box and then Dispose. Dispose also strikes the
 * request from the page's list. A failed decision leaves the item in place for another try. Clan
 * decisions wait for an HTTP answer in a coroutine, while friend decisions return through the
 * FriendsManager callbacks.
 */
#include "game/social/chat/ChatRequestItems.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Touchable.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/friends/FriendsManager.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

#include <ctime>

REGISTER_COMPONENT(ChatItemRequestToJoinClan);
REGISTER_COMPONENT(ChatItemRequestToAddAsFriend);
REGISTER_COMPONENT(ChatItemJoinClanMessage);
REGISTER_COMPONENT(ChatItemDateMessage);

using namespace Tanks::Models;

void ChatItemRequestToJoinClan::Describe(Fields& field)
{
    ChatItem::Describe(field);
    field.Required("applicantUiItem", applicantUiItem);
    field.Required("btnOkUiItem", btnOkUiItem);
    field.Required("btnCancelUiItem", btnCancelUiItem);
}

// The handlers stay bound until Dispose takes them off; the friend request item instead binds and
// unbinds with enabling and disabling.
void ChatItemRequestToJoinClan::OnWake()
{
    ChatItem::OnWake();
    applicantUiItem->clicked += BIND(ShowPlayerMenu);
    btnOkUiItem->clicked += BIND(OnApproveClanRequest);
    btnCancelUiItem->clicked += BIND(OnRejectClanRequest);
}

// Until this has run, request is empty and Decide ignores taps.
void ChatItemRequestToJoinClan::Init(const RequestToJoinClan& shown)
{
    ChatItem::Init(shown.applicant);
    request = shown;
}

void ChatItemRequestToJoinClan::OnApproveClanRequest()
{
    Decide(true);
}

void ChatItemRequestToJoinClan::OnRejectClanRequest()
{
    Decide(false);
}

Task<> ChatItemRequestToJoinClan::Decide(bool approve)
{
    // One decision at a time: a second tap before the answer would only be refused.
    if (!request || isDeciding)
        co_return;
    // Raised before the co_await, because further taps can arrive while the coroutine is
    // suspended.
    isDeciding = true;
    WebForm form;
    form.Add(engine::social::request::REQUEST_ID, request->id);
    const Http::Response answer =
        co_await Http::Ask(approve ? APPROVE_REQUEST_ROUTE : REJECT_REQUEST_ROUTE, std::move(form));
    // Lowered before the error check, so that a failed decision can be tried again.
    isDeciding = false;
    if (answer.HaveErrors()) {
        co_return Log::Error(std::string(approve ? "Can't approve request to join clan. Error: "
                                                 : "Can't reject request to join clan. Error: ") +
                             answer.error);
    }
    MessageBox::Show(MessageBox::Type::Info,
                     Localizer::GetText(approve ? "ChatApprovedRequestToJoinClan" : "ChatRejectedRequestToJoinClan",
                                        EscapeColorCodes(player->nickName)));
    // Comes after the message, which still reads the player's name from this item.
    Dispose();
}

// The page must forget the request, or AddRequestToJoinClan would take the same one for a
// duplicate later. The cast gives null for a page of another kind, and then there is no list to
// clean.
void ChatItemRequestToJoinClan::Dispose()
{
    if (const Ref<ClanChatPage> page = parentChatPage.As<ClanChatPage>(); page && request)
        page->ForgetRequest(*request);
    applicantUiItem->clicked -= BIND(ShowPlayerMenu);
    btnOkUiItem->clicked -= BIND(OnApproveClanRequest);
    btnCancelUiItem->clicked -= BIND(OnRejectClanRequest);
    ChatItem::Dispose();
}

void ChatItemRequestToAddAsFriend::Describe(Fields& field)
{
    ChatItem::Describe(field);
    field.Required("senderUiItem", senderUiItem);
    field.Required("btnOkUiItem", btnOkUiItem);
    field.Required("btnCancelUiItem", btnCancelUiItem);
    // Both are optional, unlike the fields above, so SetButtonActivatedStatus tests them for null.
    field("upDownButtonOk", upDownButtonOk);
    field("upDownButtonCancel", upDownButtonCancel);
}

// Each enabling is matched by the removal in OnDisable; otherwise an item switched off and on
// again would handle one tap twice.
void ChatItemRequestToAddAsFriend::OnEnable()
{
    ChatItem::OnEnable();
    senderUiItem->clicked += BIND(ShowPlayerMenu);
    btnOkUiItem->clicked += BIND(OnAcceptFriendshipRequest);
    btnCancelUiItem->clicked += BIND(OnDeclineFriendshipRequest);
}

void ChatItemRequestToAddAsFriend::OnDisable()
{
    senderUiItem->clicked -= BIND(ShowPlayerMenu);
    btnOkUiItem->clicked -= BIND(OnAcceptFriendshipRequest);
    btnCancelUiItem->clicked -= BIND(OnDeclineFriendshipRequest);
}

void ChatItemRequestToAddAsFriend::Init(const RequestToAddAsFriend& shown)
{
    ChatItem::Init(shown.sender);
    request = shown;
}

void ChatItemRequestToAddAsFriend::OnAcceptFriendshipRequest()
{
    HandleFriendshipRequest(true);
}

void ChatItemRequestToAddAsFriend::OnDeclineFriendshipRequest()
{
    HandleFriendshipRequest(false);
}

// Only one decision runs at a time. The flag and the buttons are set before the manager is called,
// so either callback finds the state it has to undo.
void ChatItemRequestToAddAsFriend::HandleFriendshipRequest(bool accept)
{
    if (!request || isDeciding)
        return;
    isDeciding = true;
    const int senderId = request->sender->id;
    Logger::Warning(Format("HandleFriendshipRequest: {0}, accept: {1}", senderId, accept));
    SetButtonActivatedStatus(false);
    // The choice is captured here because the success callback carries no arguments.
    const Delegate<> success{this, [this, accept] { OnDecided(accept); }};
    // The request is kept, and the item becomes usable again.
    const Delegate<> failure{this, [this] {
                                 isDeciding = false;
                                 SetButtonActivatedStatus(true);
                             }};
    if (accept)
        FriendsManager::AcceptFriendshipRequest(senderId, success, failure);
    else
        FriendsManager::DeclineFriendshipRequest(senderId, success, failure);
}

// Runs after the server call has succeeded. The stored marks are changed before the chat is
// reloaded, and Dispose comes last because the steps above still need request and player.
void ChatItemRequestToAddAsFriend::OnDecided(bool accept)
{
    isDeciding = false;
    SetButtonActivatedStatus(true);
    // The request is gone on the server: a later friendship's end must let the player ask anew.
    if (request) {
        // Removes the key that FriendsChatPage::AddRequestToAddAsFriend wrote, after which
        // CheckRequest returns false for this sender.
        Preferences::Delete(std::string(FriendsChatPage::REQUEST_KEY) + std::to_string(request->sender->id));
        // He has just seen his new friend, whose empty conversation is no news to mark.
        if (accept)
            Preferences::SetText(ChatManager::SeenLineKey(request->sender->id, request->sender->nickName),
                                 Localizer::GetText(ChatManager::DEFAULT_FRIEND_MESSAGE));
        // One save covers both the deleted request mark and, on acceptance, the line stored as
        // seen.
        Preferences::Save();
    }
    // The badges and the friends' page follow at once rather than with the next poll.
    if (const Ref<ChatManager> chat = ChatManager::Instance())
        chat->LoadChatMessages();
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(accept ? "ChatAcceptedRequestToAddAsFriend"
                                                                       : "ChatDeclinedRequestToAddAsFriend",
                                                                EscapeColorCodes(player->nickName)));
    Dispose();
}

void ChatItemRequestToAddAsFriend::SetButtonActivatedStatus(bool activated)
{
    for (const Ref<ActivatedUpDownButton>& button : {upDownButtonOk, upDownButtonCancel}) {
        if (button)
            button->SetActivated(activated);
    }
}

void ChatItemRequestToAddAsFriend::Dispose()
{
    // Once struck from the list, a later equal request from the same sender can be shown again.
    if (const Ref<FriendsChatPage> page = parentChatPage.As<FriendsChatPage>(); page && request)
        page->ForgetRequest(*request);
    ChatItem::Dispose();
}

void ChatItemJoinClanMessage::Describe(Fields& field)
{
    ChatItem::Describe(field);
    field.Required("btnClansUiItem", btnClansUiItem);
}

void ChatItemJoinClanMessage::OnWake()
{
    ChatItem::OnWake();
    btnClansUiItem->clicked += BIND(OpenClansWebPage);
}

void ChatItemJoinClanMessage::OpenClansWebPage()
{
    // Without a page manager the tap has no effect.
    if (_webPageManager)
        _webPageManager->OpenClansWebPage();
}

// This item derives from Component and not from ChatItem, so there is no base description to call.
void ChatItemDateMessage::Describe(Fields& field)
{
    field.Required("dateMessageLabel", dateMessageLabel);
    field("layout", layout);
}

// Takes seconds since the Unix epoch and shows the day in the device's time zone, so the same
// moment can read as different days on two devices.
void ChatItemDateMessage::Init(std::int64_t unixTime)
{
    const std::time_t time = unixTime;
    std::tm local{};
    localtime_r(&time, &local);
    // The text and its terminator must fit here; the C locale's mm/dd/yy form needs 9 bytes.
    char text[16];
    std::strftime(text, sizeof text, "%x", &local);
    dateMessageLabel->SetText(text);
}
