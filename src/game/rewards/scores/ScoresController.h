#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimatedWindow;
class FriendsScoresPage;
class IMessageBrokerGlobal;
class LabelLocalizationAgent;
class MenuBehaviour;
class PanelSwitch;
class ScoresItem;
class ScoresPage;
class ProfileInfo;
struct ChangeElementStateRequestMessage;
struct MessageBoxChangeVisibilityMessage;

namespace Tanks::Models {
struct Player;
}

namespace engine {
class ScrollArea;
class Sized;
} // namespace engine

/// The leaderboard box of the main menu: a page of rows for every time range and area that the server ranks, the
/// friends page, and the countdown to the end of the weekly tournament.
class ScoresController : public Component {
public:
    /// What a page was left with.
    struct PageOptions {
        float position = 0; ///< The scroll area's value.
        bool isFirstOpen = true;
    };

    /// Time key, then area key, then the player's row (none when the page has no such row).
    using HighlightedItems = std::map<std::string, std::map<std::string, Ref<ScoresItem>>>;

    static constexpr const char* FRIENDS_KEY = "friends";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    static Ref<ScoresController> Instance() { return instance; }
    /// The last leaderboards received, kept across scenes.
    static const Value& ScoresData() { return scoresData; }

    /// Fills the box from the "stats" of "/statistics/setScore", one row a frame.
    Routine ScoresReceived(Value data);
    Routine UpdatePage(std::string key, std::string timeKey, std::string placeKey, Value areaDict,
                       Delegate<Ref<ScoresItem>> highlightedItem);

    /// The time key and the area key the box opens on; either may be empty.
    void GetPreferredScoresPage(std::string& keyTime, std::string& keyPlace) const;
    void PanelChanged(int panelIndex, std::string panelKey);

    /// The place of the player's row on the page on show; none on the friends page.
    std::optional<int> MyPlace() const;

    const HighlightedItems& HighlightedItemByAreaByTime() const { return highlightedItemByAreaByTime; }
    bool IsScoresReceived() const { return isScoresReceived; }
    Ref<MenuBehaviour> PlayerMenuBehaviour() const { return playerMenuBehaviour; }
    Ref<MenuBehaviour> ClanMenuBehaviour() const { return clanMenuBehaviour; }
    Ref<FriendsScoresPage> FriendsScores() const { return friendsScores; }
    Ref<ScrollArea> ScrollableArea() const { return scrollableArea; }
    Ref<SceneObject> PlayerItemTemplate() const { return playerItemTemplate; }
    Ref<SceneObject> ClanItemTemplate() const { return clanItemTemplate; }
    Ref<SceneObject> CreateClanItemTemplate() const { return createClanItemTemplate; }
    float SpaceBetweenItems() const { return spaceBetweenItems; }

    /// The hangar camera keeps its drags off these.
    Ref<Sized> MainLayout() const { return mainLayout; }
    Ref<Sized> MainBackground() const { return mainBackground; }

    void SetActive(bool active);
    /// Gives a changed player to every page and to the friends page.
    void UpdatePlayer(const Tanks::Models::Player& player);

    void ShowWeeklyAwardsInfoPage();
    /// Every second of the hangar's clock.
    void ScoresWeeklyBonus(double timeStamp);

    void VerticalAlign();
    void UpdateVisibility();

    void OnArrowClick();
    void ShowHideArrow() {}

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void OnAfterHangarInit();
    void OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage& message);
    void OnChangeElementStateRequest(const ChangeElementStateRequestMessage& message);
    void OnDisplayChanged(bool isShowed);

    void HideAreasWithoutData(bool thereIsWorld);
    void HideAwardsButtonWhereNoAwards();
    void SaveCurrentPosition();
    Task<> AskTournamentEnd();

    static inline Ref<ScoresController> instance;
    static inline Value scoresData;

    Ref<Sized> mainLayout;
    Ref<ScrollArea> scrollableArea;
    Ref<PanelSwitch> topSwitcher;
    Ref<PanelSwitch> leftSwitcher;
    Ref<FriendsScoresPage> friendsScores;
    Ref<Sized> mainBackground;
    Ref<LabelLocalizationAgent> timer;
    Ref<SceneObject> playerItemTemplate;
    Ref<SceneObject> clanItemTemplate;
    Ref<SceneObject> createClanItemTemplate;
    Ref<MenuBehaviour> playerMenuBehaviour;
    Ref<MenuBehaviour> clanMenuBehaviour;
    float overrideBottomPanelHeight = 0;
    int minPlaceForNextPanelSwitch = 5;
    float spaceBetweenItems = 8;

    std::map<std::string, Ref<ScoresPage>> m_pages;
    std::map<std::string, PageOptions> m_options;
    std::string m_currentKey;
    Ref<ScoresPage> m_currentPage;
    HighlightedItems highlightedItemByAreaByTime;
    std::vector<Ref<Tracked>> panelHiders;
    bool isScoresReceived = false;
    bool isAskingTournamentEnd = false;
    int m_lastCamHeight = 0;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
