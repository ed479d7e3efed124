/*
 * Fills and scrolls the lists of items behind the chat's rooms. Page objects are children of the
 * scroll area; their add methods make an item from a window template, fill it and then correct the
 * scroll value. The container's list decides counting and layout, _chatItems holds the messages
 * added by the base class, and the derived pages' request lists keep a request from showing twice.
 * SaveOldContentLength has to run before the content grows, since RestorePosition measures the
 * growth against the length it saved.
 */
#include "game/social/chat/ChatPage.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/logging/Log.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatRequestItems.h"

#include <algorithm>

REGISTER_COMPONENT(ChatPage);
REGISTER_COMPONENT(ClanChatPage);
REGISTER_COMPONENT(FriendsChatPage);
REGISTER_COMPONENT(FriendChatPage);

using namespace Tanks::Models;

Ref<SceneObject> ChatPage::NewPageObject(ChatRoom room, const Ref<ScrollArea>& scrollArea)
{
    const Ref<SceneObject> object =
        SceneObject::Create("Content_" + std::string(EnumName(room)), &scrollArea->Object());
    object->SetLocalPosition({0, 0, 0});
    return object;
}

// Adding, counting and scrolling all rely on the fields set here, so a page has to come from
// Create, which calls this straight after adding the component.
void ChatPage::SetUp(ChatRoom pageRoom, const Ref<ScrollArea>& area, ChatController& owner)
{
    containerSizer = Object().Add<LayoutContainer>();
    containerSizer->SetVertical(true);
    containerSizer->SetSpacing(static_cast<float>(owner.Spacing()));
    scrollArea = area;
    room = pageRoom;
    window = &owner;
    _chatItems.clear();
}

void ChatPage::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    _messageBrokerGlobal = globalBroker;
    _profileInfo = profileInfo;
}

void ChatPage::AddChatMessage(const Message& message)
{
    const Ref<ChatItemMessage> item = ChatItem::Create(*this, window->chatMessageTemplate);
    if (!item)
        return;
    _chatItems.push_back(item.As<ChatItem>());
    item->Init(message);
    RestorePosition();
}

// The message is taken by value because the coroutine may outlive the caller's object while it
// waits for the item.
Task<> ChatPage::AddChatMessage_Async(Message message)
{
    const Ref<ChatItemMessage> item = co_await ChatItem::Create_Async(Ref(this), window->chatMessageTemplate);
    if (!item)
        co_return;
    _chatItems.push_back(item.As<ChatItem>());
    item->Init(message);
    RestorePosition();
}

void ChatPage::Clear()
{
    _chatItems.clear();
    // ItemObjects returns a separate vector, so Detach can take entries out of the container
    // during the loop.
    for (const Ref<SceneObject>& item : ItemObjects())
        Detach(item);
}

void ChatPage::Detach(const Ref<SceneObject>& item)
{
    if (const Ref<LayoutRect> layout = item->Get<LayoutRect>())
        containerSizer->Remove(layout);
    // References that have become empty are swept out along with the item itself.
    std::erase_if(_chatItems,
                  [&](const Ref<ChatItem>& chatItem) { return !chatItem || &chatItem->Object() == item.Get(); });
    // Destruction waits for the end of the frame; until then the item must count nowhere.
    item->SetActive(false);
    item->Destroy();
    // Comes last, so that the container is refreshed without the item.
    containerSizer->Refresh();
}

std::vector<Ref<SceneObject>> ChatPage::ItemObjects() const
{
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<LayoutRect>& item : containerSizer->Items()) {
        if (item)
            objects.emplace_back(&item->Object());
    }
    return objects;
}

int ChatPage::ItemCount() const
{
    return containerSizer->Count();
}

// Three items with a spacing of 4 give 86 * 3 + 4 * 2 = 266. The max keeps an empty page at 0,
// where count - 1 would otherwise subtract one spacing.
void ChatPage::Reposition()
{
    scrollToMessage = true;
    const float count = static_cast<float>(ItemCount());
    scrollArea->SetContentLength(ITEM_HEIGHT * count + containerSizer->Spacing() * std::max(count - 1, 0.0f));
}

void ChatPage::OnUpdate()
{
    // A reader who has scrolled away from 0 is not pulled back; the flag stays raised until the
    // value is 0 again.
    if (scrollToMessage && scrollArea->Value() == 0) {
        scrollToMessage = false;
        scrollArea->SetValue(0);
    }
}

void ChatPage::SaveOldContentLength()
{
    if (Object().IsActiveInScene())
        oldContentLength = scrollArea->ContentLength();
}

// Shifts the scroll value by the share of the content that is new: growth from 900 to 1000 at
// value 0.5 gives 0.5 + 100 / 1000 + 0.001 = 0.601. A reader at 0 stays there. Content that fits
// the visible length returns early, which also keeps a length of 0 out of the division.
void ChatPage::RestorePosition()
{
    const float length = scrollArea->ContentLength();
    if (!Object().IsActiveInScene() || scrollArea->Value() == 0 || length <= scrollArea->VisibleLength())
        return;
    scrollArea->SetValue(scrollArea->Value() + (length - oldContentLength) / length + 0.001f);
}

void ChatPage::RefreshSquadInviteButtons()
{
    for (const Ref<ChatItem>& item : _chatItems) {
        if (item)
            item->RefreshRequestInSquadButton();
    }
}

void ClanChatPage::AddRequestToJoinClan(const RequestToJoinClan& request)
{
    if (std::ranges::find(requests, request) != requests.end())
        return;
    const Ref<ChatItemRequestToJoinClan> item = ChatItem::Create(*this, Window().requestToJoinClanTemplate);
    if (!item)
        return;
    item->Init(request);
    // Recorded only once the item exists, so a request whose item could not be created may be
    // added by a later call.
    requests.push_back(request);
    RestorePosition();
}

void ClanChatPage::AddJoinClanMessage()
{
    if (ChatItem::Place(*this,
                        Window().joinClanMessageTemplate ? &Window().joinClanMessageTemplate->Object() : nullptr))
        RestorePosition();
}

void FriendsChatPage::AddChatMessage(const Message& message)
{
    const Ref<ChatItemMessageFriendsPage> item = ChatItem::Create(*this, Window().chatMessageFriendsPageTemplate);
    if (!item)
        return;
    item->Init(message);
    // These lines are rebuilt rather than extended, so the place comes from containerPositionY and
    // not from a measured growth.
    scrollArea->SetValue(containerPositionY);
}

void FriendsChatPage::Clear()
{
    ChatPage::Clear();
    // Without this, requests added again after a rebuild would be refused as duplicates and not be
    // shown.
    requests.clear();
}

void FriendsChatPage::AddRequestToAddAsFriend(const RequestToAddAsFriend& request)
{
    if (std::ranges::find(requests, request) != requests.end()) {
        Log::Error(
            " Requests already contain " +
            Json::Write(Value(ValueDictionary{{"id", request.sender->id}, {"nickName", request.sender->nickName}})));
        return;
    }
    const Ref<ChatItemRequestToAddAsFriend> item = ChatItem::Create(*this, Window().requestToAddAsFriendTemplate);
    if (!item)
        return;
    item->Init(request);
    requests.push_back(request);
    // Sender 42 gets the key "RequestFromID42". The mark outlives the page's items and is deleted
    // when the request is decided.
    const std::string key = REQUEST_KEY + std::to_string(request.sender->id);
    if (!Preferences::Has(key))
        Preferences::SetInt(key, 1);
}

// Asks the stored preferences, not the requests list, so the answer stays true after Clear.
bool FriendsChatPage::CheckRequest(int playerId) const
{
    return Preferences::Has(REQUEST_KEY + std::to_string(playerId));
}

std::vector<Ref<ChatItemMessageFriendsPage>> FriendsChatPage::FriendLines() const
{
    std::vector<Ref<ChatItemMessageFriendsPage>> lines;
    for (const Ref<SceneObject>& item : ItemObjects()) {
        // Friend requests share the container with the lines, so the component tells them apart.
        if (const Ref<ChatItemMessageFriendsPage> line = item->Get<ChatItemMessageFriendsPage>())
            lines.push_back(line);
    }
    return lines;
}

Ref<FriendChatPage> FriendChatPage::Create(const Ref<ScrollArea>& scrollArea, std::shared_ptr<Player> friendPlayer,
                                           ChatController& window)
{
    const Ref<FriendChatPage> page = ChatPage::Create<FriendChatPage>(ChatRoom::Friend, scrollArea, window);
    page->friendPlayer = std::move(friendPlayer);
    return page;
}
