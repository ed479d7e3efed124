#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <map>
#include <vector>

class ISpecialOffersPagePrefab;
class SpecialOfferPrefab;
class SpecialOffersSeparatorPrefab;

namespace engine {
class ScrollArea;
class ToggleButton;
class ToggleGroup;
class Touchable;
} // namespace engine

/// The tabs of the offers page: one per kind, shown while the kind has frames. A tab glides the content to its kind's
/// separator, and swiping past a separator selects its tab.
class SpecialOffersScroller : public Component {
public:
    static constexpr const char* MOUSE_WHEEL_AXES_NAME = "Mouse ScrollWheel";
    static constexpr float GLIDE_SECONDS = 1;

    void Describe(Fields& field) override;

    /// Made on first use, under the page's content, and kept.
    Ref<SpecialOffersSeparatorPrefab> GetSeparatorByType(SpecialOfferType type);
    Ref<SpecialOffersSeparatorPrefab> RightEdgeSeparator();

    void SetActiveOffersTabButtons(const std::vector<Ref<SpecialOfferPrefab>>& frames);
    void SubscribeToggleButtonsOnClickEvents();
    void UnsubscribeToggleButtonsOnClickEvents();
    /// With `firstActive` the first shown tab; otherwise the selected one if it shows, else the next that does.
    void ToggleToActiveOfferButton(bool firstActive);
    void OnScrollContentArea(Ref<ScrollArea> area);
    void ScrollToItem(const ISpecialOffersPagePrefab* item);

    bool IsGliding() const { return glide.IsRunning(); }

private:
    void OnDestroy() override;

    Ref<SpecialOffersSeparatorPrefab> InstantiateSeparator();
    Ref<ToggleButton> TabOf(SpecialOfferType type) const;
    bool IsTabShown(int index) const;
    void ClickTab(int index);
    bool IsWheelScrolled() const;
    bool IsScrollBarTouched() const;
    void EndGlide();

    Ref<ToggleGroup> offersTabButtons;
    Ref<SpecialOffersSeparatorPrefab> separatorPrefab;
    float rightOffsetForOfferToggle = 384;
    float leftOffsetForOfferToggle = 384;

    std::map<SpecialOfferType, Ref<SpecialOffersSeparatorPrefab>> separators;
    std::map<SpecialOfferType, Delegate<Ref<Touchable>>> toggleButtonsOnClickHandlers;
    Ref<SpecialOffersSeparatorPrefab> rightEdgeSeparator;
    float previousScrollValue = 0;
    TweenHandle glide;
};
