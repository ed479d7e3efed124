#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <memory>
#include <string>
#include <vector>

class IMessageBrokerGlobal;
class InviteItem;
class MenuBehaviour;
class ProfileInfo;
class ScoresItem;

namespace Tanks::Models {
struct Player;
}

namespace engine {
class ScrollArea;
}

/// A scrollable list of one leaderboard: one row an entry, numbered by place, the player's own row remembered.
class ScoresPage : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// A new object "Content_" + key under the scroll area, carrying a page of the given class.
    template <class T>
    static Ref<T> Create(const std::string& key, const Ref<ScrollArea>& area, const Ref<SceneObject>& itemTemplate,
                         const Ref<MenuBehaviour>& behaviour)
    {
        const Ref<SceneObject> object = NewPageObject("Content_" + key, area);
        const Ref<T> page = object->Add<T>();
        page->scrollArea = area;
        page->itemTemplate = itemTemplate;
        page->scoresMenuBehaviour = behaviour;
        page->Init();
        return page;
    }

    virtual void AddItem(const Value& entry) = 0;
    /// Stacks the rows, numbers those without a place, and gives the player's row.
    virtual Ref<ScoresItem> Reposition();
    virtual void UpdatePlayer(const Tanks::Models::Player& /*player*/) {}
    virtual void Clear();
    virtual void Init();

    /// Rows in the order they were added.
    std::vector<Ref<ScoresItem>> Items() const;
    Ref<ScoresItem> HighlightedItem() const { return highlightedItem; }
    float ContentLength() const { return contentLength; }
    float ItemHeight() const { return itemHeight; }
    Ref<SceneObject> ItemTemplate() const { return itemTemplate; }
    Ref<MenuBehaviour> Behaviour() const { return scoresMenuBehaviour; }
    const std::string& PlaceKey() const { return placeKey; }
    void SetPlaceKey(std::string key) { placeKey = std::move(key); }
    void SetScrollToHighlightedItem(bool value) { scrollToHighlightedItem = value; }
    void SetScrollArea(Ref<ScrollArea> area) { scrollArea = std::move(area); }

    /// A page's list is hovered or pressed: the hangar camera leaves drags alone.
    static bool IsScrolling() { return isScrolling; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    virtual void OnSceneUnloaded();

    static Ref<SceneObject> NewPageObject(std::string name, const Ref<ScrollArea>& area);
    void Store(int id, Ref<ScoresItem> item);
    float Gap() const;
    float VisibleLength() const;

    Ref<ScrollArea> scrollArea;
    Ref<SceneObject> itemTemplate;
    Ref<MenuBehaviour> scoresMenuBehaviour;
    std::string placeKey;
    std::vector<std::pair<int, Ref<ScoresItem>>> pageItems; ///< By id, in insertion order; a repeated id replaces.
    float itemHeight = 0;
    float contentLength = 0;
    Ref<ScoresItem> highlightedItem;
    bool scrollToHighlightedItem = false;
    bool isScoresOver = false;
    bool isScrollDown = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;

private:
    void OnPointerOver();
    void OnPointerDown();
    void OnPointerOut();
    void OnPointerUp();
    void BindPointer(bool bind);

    static inline Ref<ScoresPage> instance;
    static inline bool isScrolling = false;
    bool isPointerBound = false;
};

/// A page of players: a board of an area, or the friends.
class ScoresPagePlayers : public ScoresPage {
public:
    void AddItem(const Value& entry) override;
    void UpdatePlayer(const Tanks::Models::Player& player) override;
    void Init() override;

    /// Asks the server to make a friend of a network friend who is not yet one in the game.
    static void AddSocialFriendToFriends(std::shared_ptr<Tanks::Models::Player> player);

protected:
    void OnSceneUnloaded() override;

private:
    void OnNickNameChanged();
    static Task<> SendSocialFriend(int playerId);
    static bool CanAskForSocialFriends();
};

/// The player's friends, and a row that invites more.
class FriendsScoresPage : public ScoresPagePlayers {
public:
    void Describe(Fields& field) override;

    Ref<ScoresItem> Reposition() override;
    void Clear() override;
    void SetActiveInviteItem(bool active);

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Ref<SceneObject> inviteItemTemplate;
    Ref<InviteItem> inviteItem;
    float inviteItemHeight = 0;
};

/// A page of clans; for a player who may found one, a row that opens the clans' web page follows.
class ScoresPageClans : public ScoresPage {
public:
    void AddItem(const Value& entry) override;
    Ref<ScoresItem> Reposition() override;
};
