#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/core/logging/Log.h"
#include "game/social/chat/ChatPage.h"
#include "game/social/models/Message.h"

#include <memory>
#include <vector>

class Avatar;
class IWebPageManager;
class ProfileInfo;

namespace engine {
class Label;
class LayoutContainer;
class LayoutRect;
class Touchable;
} // namespace engine

/// One line of a chat page: a player with his nick name, level and picture, and for the squad's captain a button that
/// invites him.
class ChatItem : public Component {
public:
    static constexpr int MAX_SHOWN_LEVEL = 50;

    /// Puts a copy of the template at the top of the page; the earliest item goes when the page is full.
    template <std::derived_from<ChatItem> T>
    static Ref<T> Create(ChatPage& page, const Ref<T>& prefab)
    {
        const Ref<SceneObject> object = Place(page, prefab ? &prefab->Object() : nullptr);
        if (!object)
            return nullptr;
        const Ref<T> item = object->Get<T>();
        item->parentChatPage = &page;
        return item;
    }
    template <std::derived_from<ChatItem> T>
    static Task<Ref<T>> Create_Async(Ref<ChatPage> page, Ref<T> prefab)
    {
        if (!page)
            co_return nullptr;
        co_return Create(*page, prefab);
    }
    /// For templates that are no `ChatItem`; none is placed without a template.
    static Ref<SceneObject> Place(ChatPage& page, const SceneObject* prefab);

    void Construct(Ref<ProfileInfo> profileInfo, Ref<IWebPageManager> webPageManager);
    void Describe(Fields& field) override;

    void Init(std::shared_ptr<Tanks::Models::Player> shownPlayer);
    void RefreshRequestInSquadButton();
    void OnRequestInSquadButton();
    /// The menu of the shown player, under this item.
    void ShowPlayerMenu();

    Ref<LayoutRect> Layout() const { return layout; }

    std::shared_ptr<Tanks::Models::Player> player;
    Ref<ChatPage> parentChatPage;

protected:
    void OnWake() override;
    void OnEnable() override { RefreshRequestInSquadButton(); }
    /// Takes it off its page at once.
    void Dispose();

    Ref<Label> nameLabel;
    Ref<Label> lblUserLevel;
    Ref<Avatar> avatar;
    Ref<SceneObject> _requestInSquad;
    int maxNickMeshXBound = 313;
    Ref<LayoutRect> layout;
    Ref<ProfileInfo> _profileInfo;
    Ref<IWebPageManager> _webPageManager;
};

/// A message of a room or of a conversation.
class ChatItemMessage : public ChatItem {
public:
    struct Decoration {
        void Describe(Fields& field);

        Color NickColor{1, 0.83137256f, 0.6392157f, 1};
        Color MessageColor{1, 0.83137256f, 0.6392157f, 1};
    };

    void Describe(Fields& field) override;

    void Init(const Tanks::Models::Message& shown);
    void PaintMessage(bool isNew);
    bool IsPlayer(int playerId) const;
    bool IsPlayerMentioned(std::string_view text) const;

    Tanks::Models::Message message;

protected:
    void OnWake() override;

    Ref<Label> messageLabel;
    Ref<Label> timeMessageLabel;
    Ref<SceneObject> splitter;
    Decoration ownMessage;
    Decoration moderatorMessage;
    Decoration newMessage;
    Ref<SceneObject> objectsActivatedForMe;
    Ref<SceneObject> objectsActivatedForOther;
    Ref<SceneObject> objectsActivatedForModerator;
    Ref<Touchable> senderUiItem;
};

/// A friend in the friends' overview, with the last message of the conversation; tapping the message opens it.
class ChatItemMessageFriendsPage : public ChatItemMessage {
public:
    void Describe(Fields& field) override;
    void OpenFriendChat();

protected:
    void OnWake() override;

    Ref<Touchable> friendLastMessageUiItem;
};
