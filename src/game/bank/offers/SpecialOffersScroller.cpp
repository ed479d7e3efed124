/*
 * Ties the tabs of the offers page to the position of its content, in both directions. A click on
 * a tab runs its stored handler, which glides the content to the separator of that kind; scrolling
 * by hand compares the separators' positions with the view and selects the tab reached. Swipes and
 * pointers are off during a glide, which also keeps the scroll handler from answering the glide's
 * own movement. Throughout, a tab's index in the group equals the numeric value of its
 * SpecialOfferType.
 */
#include "game/bank/offers/SpecialOffersScroller.h"

#include "engine/base/Numbers.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpecialOffersPage.h"
#include "game/bank/offers/SpecialOffersSeparatorPrefab.h"

#include <algorithm>

REGISTER_COMPONENT(SpecialOffersScroller);

void SpecialOffersScroller::Describe(Fields& field)
{
    field.Required("offersTabButtons", offersTabButtons);
    field.Required("separatorPrefab", separatorPrefab);
    field("rightOffsetForOfferToggle", rightOffsetForOfferToggle);
    field("leftOffsetForOfferToggle", leftOffsetForOfferToggle);
}

// The pointer switch is global, so a page destroyed in mid-glide must turn it on again or input
// would stay off elsewhere.
void SpecialOffersScroller::OnDestroy()
{
    UnsubscribeToggleButtonsOnClickEvents();
    glide.Kill();
    Pointers::SetEnabled(true);
}

Ref<SpecialOffersSeparatorPrefab> SpecialOffersScroller::InstantiateSeparator()
{
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    const Ref<SceneObject> copy = separatorPrefab->Object().Copy({.parent = area ? area->Content() : nullptr});
    copy->SetActive(true);
    return copy->Get<SpecialOffersSeparatorPrefab>();
}

Ref<SpecialOffersSeparatorPrefab> SpecialOffersScroller::GetSeparatorByType(SpecialOfferType type)
{
    // A reference into the map: a new kind gets an empty entry, and the copy made below is stored
    // in it.
    Ref<SpecialOffersSeparatorPrefab>& separator = separators[type];
    if (!separator)
        separator = InstantiateSeparator();
    return separator;
}

Ref<SpecialOffersSeparatorPrefab> SpecialOffersScroller::RightEdgeSeparator()
{
    if (!rightEdgeSeparator)
        rightEdgeSeparator = InstantiateSeparator();
    return rightEdgeSeparator;
}

// The group's order of tabs must match the enum, for the value is used as the index. A kind beyond
// the last tab gives null.
Ref<ToggleButton> SpecialOffersScroller::TabOf(SpecialOfferType type) const
{
    const std::vector<Ref<ToggleButton>>& tabs = offersTabButtons->Toggles();
    const auto index = static_cast<std::size_t>(type);
    return index < tabs.size() ? tabs[index] : nullptr;
}

bool SpecialOffersScroller::IsTabShown(int index) const
{
    const std::vector<Ref<ToggleButton>>& tabs = offersTabButtons->Toggles();
    return index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index] && tabs[index]->Object().IsActiveSelf();
}

// Tabs are switched both ways, so one hidden earlier comes back once its kind has a frame.
void SpecialOffersScroller::SetActiveOffersTabButtons(const std::vector<Ref<SpecialOfferPrefab>>& frames)
{
    const std::vector<Ref<ToggleButton>>& tabs = offersTabButtons->Toggles();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const auto type = static_cast<SpecialOfferType>(index);
        const bool shown = std::ranges::any_of(
            frames, [type](const Ref<SpecialOfferPrefab>& frame) { return frame && frame->OfferType() == type; });
        if (tabs[index])
            tabs[index]->Object().SetActive(shown);
    }
}

// Runs after every layout. The earlier handler is removed first, so a tab does not collect one per
// layout and start several glides on a click.
void SpecialOffersScroller::SubscribeToggleButtonsOnClickEvents()
{
    for (const auto& [type, separator] : separators) {
        const Ref<ToggleButton> tab = TabOf(type);
        if (!tab)
            continue;
        if (const auto old = toggleButtonsOnClickHandlers.find(type); old != toggleButtonsOnClickHandlers.end())
            tab->Item()->clicked -= old->second;
        const Ref<SpecialOffersSeparatorPrefab> target = separator;
        Delegate<Ref<Touchable>> action{this, [this, target](Ref<Touchable>) {
                                            if (target)
                                                ScrollToItem(target.Get());
                                        }};
        // Kept so that the same delegate can be taken off later and so that ClickTab can call it
        // directly.
        toggleButtonsOnClickHandlers[type] = action;
        tab->Item()->clicked += action;
    }
}

void SpecialOffersScroller::UnsubscribeToggleButtonsOnClickEvents()
{
    for (const auto& [type, action] : toggleButtonsOnClickHandlers)
        if (const Ref<ToggleButton> tab = TabOf(type))
            tab->Item()->clicked -= action;
    toggleButtonsOnClickHandlers.clear();
}

// Calls the stored handler itself instead of raising the tab's click event. Without a handler or a
// tab only the selection changes.
void SpecialOffersScroller::ClickTab(int index)
{
    offersTabButtons->SetSelectedIndex(index);
    const auto found = toggleButtonsOnClickHandlers.find(static_cast<SpecialOfferType>(index));
    const Ref<ToggleButton> tab = TabOf(static_cast<SpecialOfferType>(index));
    if (found != toggleButtonsOnClickHandlers.end() && tab)
        found->second(tab->Item());
}

// Say there are five tabs, with 1 and 4 shown. With `firstActive` tab 1 is clicked. Otherwise,
// from a selected 3, the search tries 3, then 4 and clicks 4; from a selected 4 it returns without
// a click, so the content does not move.
void SpecialOffersScroller::ToggleToActiveOfferButton(bool firstActive)
{
    const int count = static_cast<int>(offersTabButtons->Toggles().size());
    if (count == 0)
        return;
    int chosen = -1;
    if (firstActive) {
        for (int index = 0; index < count && chosen < 0; ++index)
            if (IsTabShown(index))
                chosen = index;
        if (chosen < 0)
            return;
    } else {
        // A selection outside the range, such as -1 for none, is brought to a valid index before
        // the modulo below uses it.
        const int selected = std::clamp(offersTabButtons->SelectedIndex(), 0, count - 1);
        if (IsTabShown(selected))
            return;
        for (int step = 0; step < count && chosen < 0; ++step)
            if (IsTabShown((selected + step) % count))
                chosen = (selected + step) % count;
        // With no tab shown the selection falls back to the first, whereas `firstActive` leaves it
        // alone.
        if (chosen < 0)
            chosen = 0;
    }
    ClickTab(chosen);
}

bool SpecialOffersScroller::IsWheelScrolled() const
{
    return !Approximately(RawInput::Wheel().y, 0.f);
}

bool SpecialOffersScroller::IsScrollBarTouched() const
{
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    const Ref<Slider> bar = area ? area->GetSlider() : nullptr;
    if (!bar)
        return false;
    // The bar is held by its thumb, a touchable of its own object or below it.
    for (const Ref<Touchable>& part : bar->Object().GetAllInChildren<Touchable>())
        if (part && part->IsPressed())
            return true;
    return false;
}

// With a view of 1000, an offset of 384 and a separator at 2000, moving forward reaches its tab
// once scrolled exceeds 1384, when the separator is over 384 inside the right edge. Moving back,
// the tab holds while scrolled exceeds 1616; below that the kind before it takes over.
void SpecialOffersScroller::OnScrollContentArea(Ref<ScrollArea> area)
{
    if (!area || !area->AllowsSwipes() || !Pointers::IsEnabled())
        return;
    const float value = area->Value();
    const bool forward = value > previousScrollValue;
    previousScrollValue = value;
    // The content moves left as the view advances, so its x is negated to give the distance
    // scrolled.
    const float scrolled = -area->Content()->LocalPosition().x;
    const float screen = area->VisibleLength();

    std::vector<std::pair<SpecialOfferType, Ref<SpecialOffersSeparatorPrefab>>> ordered(separators.begin(),
                                                                                        separators.end());
    // The last separator passed wins in the loop below, so they must run from left to right and
    // not in the map's order of kinds.
    std::ranges::stable_sort(
        ordered, {}, [](const auto& entry) { return entry.second ? entry.second->Object().LocalPosition().x : 0.f; });
    std::optional<SpecialOfferType> reached;
    for (const auto& [type, separator] : ordered) {
        if (!separator)
            continue;
        const float x = separator->Object().LocalPosition().x;
        const bool passed =
            forward ? scrolled > x - screen + rightOffsetForOfferToggle : scrolled > x - leftOffsetForOfferToggle;
        if (passed)
            reached = type;
    }
    // Acting only on a change of tab keeps each further scroll event within the same kind from
    // starting a new glide.
    if (!reached || static_cast<int>(*reached) == offersTabButtons->SelectedIndex())
        return;
    offersTabButtons->SetSelectedIndex(static_cast<int>(*reached));
    // The wheel only moves the selection; other scrolling also runs the tab's handler, which
    // glides on to the separator.
    if (!IsWheelScrolled())
        ClickTab(static_cast<int>(*reached));
}

void SpecialOffersScroller::ScrollToItem(const ISpecialOffersPagePrefab* item)
{
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    // Content no longer than the view has nowhere to go, and the bar's value below would divide by zero.
    if (!item || !area || area->ContentLength() <= area->VisibleLength() || IsScrollBarTouched())
        return;

    const float x = item->MainTransform()->LocalPosition().x;
    // An item at 2000 is brought to the left edge by moving the content to -2000. A negative
    // position is treated as the start.
    const float target = x < 0 ? 0 : -x;
    if (const Ref<Touchable> background = area->BackgroundItem())
        background->Release();
    // EndGlide undoes both switches, so every path that starts a glide has to reach it or
    // OnDestroy.
    area->SetAllowsSwipes(false);
    Pointers::SetEnabled(false);

    glide.Kill();
    const Ref<SceneObject> content = area->Content();
    // Above zero thanks to the check at the top. With content of 3000 and a view of 1000 it is
    // 2000, so content at -500 puts the bar at 0.25.
    const float range = area->ContentLength() - area->VisibleLength();
    glide = TweenLocalX(content)
                .To(target, GLIDE_SECONDS)
                .OnStep({this,
                         [area, content, range] {
                             if (const Ref<Slider> bar = area->GetSlider())
                                 bar->SetValue(-content->LocalPosition().x / range);
                         }})
                .OnEnd(BIND(EndGlide));
}

// Pointers come back before the area is looked up, so input returns even if the page has gone
// meanwhile.
void SpecialOffersScroller::EndGlide()
{
    Pointers::SetEnabled(true);
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    if (!area)
        return;
    area->SetAllowsSwipes(true);
    if (const Ref<Touchable> background = area->BackgroundItem())
        background->Click();
}
