#pragma once

#include "engine/value/Value.h"
#include "game/rewards/scores/AreaWindow.h"
#include "game/rewards/scores/animation/LeaderboardDelta.h"

#include <vector>

class ActivatedUpDownButton;
class LabelLocalizationAgent;
class MenuBehaviour;
class NumbersTransition;
class PlaceChange;
class ScoresAnimation;
class ScoresItem;
class ScoresPage;

namespace engine {
class Label;
class ScreenAnchor;
class ScrollArea;
} // namespace engine

/// The window of the player's climb in one leaderboard: its own page of that board, on which his row climbs.
class ScoresAnimationController : public SharingWindow {
public:
    void Describe(Fields& field) override;

    /// Builds the page; false when the window cannot show the climb.
    bool Init(const Value& scoresData, const Value& friends, const LeaderboardDelta& climb);
    void Show();
    void StopAll();
    bool IsAnimating() const;

    void OnOKButtonPress();
    void SharePlaceIncrease();

private:
    void OnWake() override;
    void OnStart() override;
    Routine ButtonsWaiter();
    Routine PressEventsWaiter();
    void SetPressable(bool pressable);

    Ref<ScrollArea> scrollableArea;
    Ref<LabelLocalizationAgent> lblPlaceIncrease;
    Ref<PlaceChange> changingPlaceAnimation;
    Ref<NumbersTransition> transitionNumbersAnimation;
    Ref<Label> leaderboardArea;
    Ref<Label> regionLabel;
    std::vector<Ref<ScreenAnchor>> anchors;
    AreaWindowLayout frame;
    Ref<MenuBehaviour> playerMenuBehaviour;
    Ref<MenuBehaviour> clanMenuBehaviour;
    Ref<ActivatedUpDownButton> btnOk;

    Ref<ScoresPage> scoresPage;
    Ref<ScoresItem> scoresItemToMove;
    LeaderboardDelta delta;
    Ref<ScoresAnimation> scoresAnimation;
    std::vector<Routine> running;
};
