#pragma once

#include "game/Engine.h"
#include "game/social/models/Message.h"
#include "game/social/models/Room.h"

#include <memory>
#include <optional>
#include <vector>

class ChatController;
class ChatItem;
class ChatItemMessageFriendsPage;
class IMessageBrokerGlobal;
class ProfileInfo;

namespace engine {
class LayoutContainer;
class LayoutRect;
class ScrollArea;
} // namespace engine

/// The items of one room of the chat, newest at the top. It keeps the room's last message id and the reader's place.
class ChatPage : public Component {
public:
    /// Every chat item is this high; the content length is counted from it.
    static constexpr float ITEM_HEIGHT = 86;

    template <std::derived_from<ChatPage> T>
    static Ref<T> Create(ChatRoom room, const Ref<ScrollArea>& scrollArea, ChatController& window)
    {
        const Ref<SceneObject> object = NewPageObject(room, scrollArea);
        const Ref<T> page = object->Add<T>();
        page->SetUp(room, scrollArea, window);
        return page;
    }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);

    virtual void AddChatMessage(const Tanks::Models::Message& message);
    virtual Task<> AddChatMessage_Async(Tanks::Models::Message message);
    virtual void Clear();

    void Reposition();
    void RestorePosition();
    void SaveOldContentLength();
    void RefreshSquadInviteButtons();

    const std::vector<Ref<ChatItem>>& ChatItems() const { return _chatItems; }
    /// The live items, whatever their kind.
    int ItemCount() const;
    /// The page's items from the top.
    std::vector<Ref<SceneObject>> ItemObjects() const;
    Ref<LayoutContainer> Container() const { return containerSizer; }
    ChatController& Window() const { return *window; }
    /// Forgets an item that leaves the page now, though its object is destroyed only at the end of the frame.
    void Detach(const Ref<SceneObject>& item);

    Ref<ScrollArea> scrollArea;
    bool scrollToMessage = false;
    std::optional<int> lastId;
    ChatRoom room = ChatRoom::Unspecified;
    float containerPositionY = 0;
    float oldContentLength = 0;

protected:
    Ref<IMessageBrokerGlobal> _messageBrokerGlobal;
    Ref<ProfileInfo> _profileInfo;
    std::vector<Ref<ChatItem>> _chatItems;

private:
    static Ref<SceneObject> NewPageObject(ChatRoom room, const Ref<ScrollArea>& scrollArea);
    void SetUp(ChatRoom pageRoom, const Ref<ScrollArea>& area, ChatController& owner);
    void OnUpdate() override;

    Ref<LayoutContainer> containerSizer;
    Ref<ChatController> window;
};

/// The clan's room, with the join requests to the clan, or the invitation to join one.
class ClanChatPage : public ChatPage {
public:
    void AddRequestToJoinClan(const Tanks::Models::RequestToJoinClan& request);
    void AddJoinClanMessage();
    void ForgetRequest(const Tanks::Models::RequestToJoinClan& request) { std::erase(requests, request); }

    std::vector<Tanks::Models::RequestToJoinClan> requests;
};

/// One line for each friend with the last message of the conversation, and the friend requests; rebuilt by each answer.
class FriendsChatPage : public ChatPage {
public:
    static constexpr const char* REQUEST_KEY = "RequestFromID";

    void AddChatMessage(const Tanks::Models::Message& message) override;
    void Clear() override;
    void AddRequestToAddAsFriend(const Tanks::Models::RequestToAddAsFriend& request);
    void ForgetRequest(const Tanks::Models::RequestToAddAsFriend& request) { std::erase(requests, request); }
    bool CheckRequest(int playerId) const;
    /// In the page's order.
    std::vector<Ref<ChatItemMessageFriendsPage>> FriendLines() const;

    std::vector<Tanks::Models::RequestToAddAsFriend> requests;
};

/// The conversation with one friend.
class FriendChatPage : public ChatPage {
public:
    static Ref<FriendChatPage> Create(const Ref<ScrollArea>& scrollArea,
                                      std::shared_ptr<Tanks::Models::Player> friendPlayer, ChatController& window);

    const std::shared_ptr<Tanks::Models::Player>& Friend() const { return friendPlayer; }

private:
    std::shared_ptr<Tanks::Models::Player> friendPlayer;
};
