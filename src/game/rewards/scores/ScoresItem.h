/*
 * Declares the rows that a leaderboard page stacks: a shared base with the place, the scroll value
 * and the child references, and variants for a player, for a clan and for the entry that opens a
 * web page. A page copies a template through Create, hands player and clan rows their model
 * through Init, and writes place and scroll value during its layout pass. The pages work through
 * the virtual methods of the base, so one layout routine serves each kind of row. The score sits
 * behind a separate small interface, because the web page row has none.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

#include <memory>
#include <optional>
#include <string>

// Forward declarations are enough here because these types appear only behind Ref, shared_ptr or a
// reference; code that uses their members must include their headers itself.
class Avatar;
class Clan;
class ClanStateVisualizer;
class IMessageBrokerGlobal;
class MenuBehaviour;
class PlayerStateVisualizer;
class ProfileInfo;
class ScoresItemCollision;
class WebPageManager;
struct VipStatusUpdatedMessage;

namespace Tanks::Models {
struct Player;
}

namespace engine {
class Collider;
class Label;
class Sized;
class Sprite;
class Touchable;
} // namespace engine

/// A row that shows a score.
class ICanHazScore {
public:
    virtual ~ICanHazScore() = default;
    // An empty optional means that there is no score, which keeps it apart from a real score of 0.
    virtual std::optional<int> Score() const = 0;
    virtual void SetScore(std::optional<int> value) = 0;
};

/// One row of a leaderboard page.
class ScoresItem : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// A copy of the template under the page, at its origin and at scale one.
    template <class T>
    static Ref<T> Create(const Ref<SceneObject>& page, const Ref<SceneObject>& itemTemplate)
    {
        const Ref<SceneObject> copy = itemTemplate->Copy({.parent = page});
        // The parent decides where the row starts, so an offset or scale kept on the template must
        // not carry over; the page moves the row to its slot later, in Reposition.
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        // The component is looked up, not added, so the template must already carry a T. The pages
        // call Init on the result straight away.
        return copy->Get<T>();
    }

    virtual int Place() const { return place; }
    // Overridden by player and clan rows; Reposition calls it through the base for rows whose
    // place is still 0.
    virtual void SetPlace(int value) { place = value; }
    // Virtual because Reposition asks each row through the base whether it is the one to remember
    // and scroll to; player and clan rows answer with overrides of their own.
    virtual bool IsHighlightedItem() const { return isHighlightedItem; }
    virtual void SetIsHighlightedItem(bool value) { isHighlightedItem = value; }
    // Empty in the base so that a page can pass a new name to a row without knowing its kind.
    virtual void UpdateNameLabel(const std::string& /*name*/) {}

    /// The scroll value that brings the row into view.
    float ScrollPosition() const;
    void SetScrollPosition(float value) { scrollPosition = value; }

    Ref<ScoresItemCollision> CollisionHandler() const { return collisionHandler; }
    Ref<SceneObject> DeltaParent() const { return deltaParent; }
    Ref<Label> LblDelta() const { return lblDelta; }
    Ref<Touchable> UiItem() const { return uiItem; }
    Ref<Sized> Layout() const { return layout; }

protected:
    void OnWake() override;
    /// The colour code of a label: "^C" and the channels as two hex digits each.
    static std::string ColorCode(Color color);

    // 0 stands for "not numbered yet": Reposition then fills in the row's position in the list,
    // while another value is left as it is.
    int place = 0;
    bool isHighlightedItem = false;
    // Set on each layout pass and not clamped there, so rows near either end of a long list can
    // hold a value below 0 or above 1.
    float scrollPosition = 0;
    Color colorNamePlace = Color::WHITE;
    Color colorName = Color::WHITE;
    Ref<ScoresItemCollision> collisionHandler;
    Ref<SceneObject> deltaParent;
    Ref<Label> lblDelta;
    Ref<Touchable> uiItem;
    Ref<Sized> layout;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};

/// A player's row: place and name, score, flag, avatar and state.
class ScoresItemPlayer : public ScoresItem, public ICanHazScore {
public:
    void Describe(Fields& field) override;

    // The players' page passes a country only on the world board and an empty string on other
    // boards.
    Ref<ScoresItemPlayer> Init(std::shared_ptr<Tanks::Models::Player> model, int itemPlace, std::string country,
                               Ref<MenuBehaviour> behaviour);
    // Replaces the data of a row that is already on the page; UpdatePlayer calls it with a fresh
    // copy of the player for the row stored under the same id.
    void UpdateData(std::shared_ptr<Tanks::Models::Player> model);

    void SetPlace(int value) override;
    bool IsHighlightedItem() const override;
    void UpdateNameLabel(const std::string& name) override;
    std::optional<int> Score() const override { return score; }
    void SetScore(std::optional<int> value) override;

    // Refers to the row's own member, so take a copy of the pointer to keep the model beyond the
    // row's life.
    const std::shared_ptr<Tanks::Models::Player>& GetPlayer() const { return player; }
    const std::string& CountryCode() const { return countryCode; }
    Ref<MenuBehaviour> Behaviour() const { return scoresMenuBehaviourPlayer; }

private:
    void OnWake() override;
    void OnClick();
    void SetVisualState();
    void ShowAvatar();
    void OnVipStatusUpdated(const VipStatusUpdatedMessage& message);
    bool IsOwn() const;

    std::shared_ptr<Tanks::Models::Player> player;
    std::optional<int> score;
    std::string countryCode;
    Ref<Label> nameLabel;
    Ref<Label> scoreLabel;
    Ref<Sprite> sprFlag;
    Ref<Avatar> avatar;
    Ref<PlayerStateVisualizer> playerStateVisualizer;
    bool isSubscribed = false;
    Ref<MenuBehaviour> scoresMenuBehaviourPlayer;
};

/// A clan's row: place and name, score and emblem.
class ScoresItemClan : public ScoresItem, public ICanHazScore {
public:
    void Describe(Fields& field) override;

    Ref<ScoresItemClan> Init(std::shared_ptr<Clan> model, int itemPlace, Ref<MenuBehaviour> behaviour);

    void SetPlace(int value) override;
    bool IsHighlightedItem() const override;
    void UpdateNameLabel(const std::string& name) override;
    std::optional<int> Score() const override { return score; }
    void SetScore(std::optional<int> value) override;

    const std::shared_ptr<Clan>& GetClan() const { return clan; }
    Ref<MenuBehaviour> Behaviour() const { return scoresMenuBehaviourClan; }

private:
    void OnWake() override;
    void OnClick();

    std::shared_ptr<Clan> clan;
    std::optional<int> score;
    Ref<Label> nameLabel;
    Ref<Label> scoreLabel;
    Ref<Sprite> sprClanImage;
    Ref<ClanStateVisualizer> clanStateVisualizer;
    Ref<MenuBehaviour> scoresMenuBehaviourClan;
};

/// The row under the clans that opens the clans' web page.
class ScoresItemCreateClan : public ScoresItem {
public:
    // Takes one parameter more than the base's Construct, so it hides that one instead of
    // overriding it.
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo, Ref<WebPageManager> pages);

private:
    void OnWake() override;
    void OnClick();

    Ref<WebPageManager> webPageManager;
};

/// Tells of a touch between this row's trigger and another's.
class ScoresItemCollision : public Component, public ContactListener {
public:
    // Carries the other side's collider, so a subscriber can find out which row was touched.
    Delegate<Ref<Collider>> contact;

private:
    void OnTriggerEntered(Collider& other) override;
};
