/*
 * Builds one radio button per offered crew when the panel is enabled, and keeps each button's look
 * in step with its crew through the view model's state and tick events. A choice travels the other
 * way: the selector reports an index, which is looked up in `items` and passed to the view model
 * as a crew id. This works because a button and its item are added together, so both lists share
 * one order. FirstSelect relies on the position that EnableInternal noted.
 */
#include "game/customisation/crews/SelectorItemsContainer.h"

#include "engine/base/Format.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleButton.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsShopDisplay.h"
#include "game/ui/elements/VisualElementEx.h"

using engine::Element;
using namespace VisualElementEx;
using enum CrewFlags;
using namespace CrewsShopDisplay;

// One crew.

SelectorItemsContainer::Item::Item(std::shared_ptr<CrewsVM::Item> viewModelItem, Ref<engine::ToggleButton> button)
    : keep(std::move(viewModelItem)), vmItem(keep.get()), radioButton(button), crewId(vmItem->Info->Id())
{
    const Ref<Element> self = radioButton->Object().Get<Element>();
    if (const Ref<Element> preview = self ? self->Q("csi-preview") : nullptr)
        preview->SetBackground(PortraitName(vmItem->Info->HangarShopItemSprite()));
    if (self)
        SetText(self->Q("csi-name"), vmItem->Info->CrewName());
    vmItem->UpdateStateEvent += BIND(UpdateHandler);
    vmItem->TickStateEvent += BIND(TickHandler);
    // Asked for once the handlers are attached, so that the button shows the crew's present state
    // at once instead of waiting for the next change.
    vmItem->SendEvent(false);
}

// The view model's item can outlive the strip, so a handler left attached would be called on a
// destroyed object. `keep` holds the item alive until this has run.
SelectorItemsContainer::Item::~Item()
{
    vmItem->UpdateStateEvent -= BIND(UpdateHandler);
    vmItem->TickStateEvent -= BIND(TickHandler);
}

void SelectorItemsContainer::Item::UpdateHandler(CrewFlags flags, const CrewState& state)
{
    const Ref<Element> self = radioButton ? radioButton->Object().Get<Element>() : nullptr;
    if (!self)
        return;
    // Every class is dropped and rebuilt from the flags, so nothing from an earlier state lingers;
    // the root class goes with the rest and has to be put back.
    self->ClearClassList();
    self->AddToClassList("csi-root");
    if (HasAnyFlag(flags, HiddenIfNotPurchased) && !HasAnyFlag(flags, Purchased)) {
        self->AddToClassList("csi-flag-soon");
        return;
    }
    ShowRanks(self->Q("csi-ranks-group"), state.Rank, "csi-rank_active");
    if (HasAnyFlag(flags, NotAvailableByLevel)) {
        self->AddToClassList("csi-flag-lock");
        SetText(self->Q("csi-lock-level"), std::to_string(state.AvailabilityLevel));
    }
    if (HasAnyFlag(flags, WaitingServiceTimeEnd)) {
        self->AddToClassList("csi-flag-temporary");
        // The progress is a fraction, and the width is a percentage: 0.25 fills 25% of the bar.
        ExSetPercentToWidth(self->Q("csi-service-progress"), state.ServiceTimeProgress * 100);
    }
    // Installed wins over purchased. The VIP and sale marks are for crews that are neither, and
    // both can show together.
    if (HasAnyFlag(flags, Installed)) {
        self->AddToClassList("csi-flag-installed");
    } else if (HasAnyFlag(flags, Purchased)) {
        self->AddToClassList("csi-flag-purchased");
    } else {
        if (HasAnyFlag(flags, ForVip))
            self->AddToClassList("csi-flag-vip");
        if (HasAnyFlag(flags, WaitingDiscountEnd)) {
            self->AddToClassList("csi-flag-sale");
            SetText(self->Q("csi-sale"), Format("{0}%", state.Discount));
        }
    }
}

void SelectorItemsContainer::Item::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    const Ref<Element> self = radioButton ? radioButton->Object().Get<Element>() : nullptr;
    if (self && HasAnyFlag(flags, WaitingServiceTimeEnd))
        ExSetPercentToWidth(self->Q("csi-service-progress"), state.ServiceTimeProgress * 100);
}

// The strip.

void SelectorItemsContainer::EnableInternal()
{
    const Ref<Element> view = crewsShop->GetDocument()->Q("selector");
    horizontalSelector.Initialize(view->Object().Get<engine::ScrollArea>());
    horizontalSelector.SelectedEvent += BIND(SelectedHandler);

    for (const auto& [id, vmItem] : crewsVM->Items()) {
        const CrewFlags flags = vmItem->Flags;
        // A skipped crew takes no index: if the first crew of the catalogue is not offered and the
        // second is, the second gets index 0.
        const bool offered = HasAnyFlag(flags, ForInstalledUnit) &&
                             !(HasAnyFlag(flags, HiddenIfNotPurchased) && !HasAnyFlag(flags, Purchased));
        if (!offered)
            continue;
        const Ref<engine::ToggleButton> button = horizontalSelector.AddItem(itemTemplate);
        // Read before the push, so the size is the index this crew is about to get: with two items
        // in the list, 2.
        if (HasAnyFlag(flags, Selected))
            firstSelection = static_cast<int>(items.size());
        items.push_back(std::make_unique<Item>(vmItem, button));
    }
}

void SelectorItemsContainer::Open()
{
    horizontalSelector.Enable();
}

void SelectorItemsContainer::FirstSelect()
{
    // Animation is off for this one step, so that the strip starts at the crew instead of moving
    // to it.
    horizontalSelector.SetIsAnimationEnabled(false);
    // A position past the end falls back to the first crew, and an empty strip selects nothing.
    if (firstSelection >= static_cast<int>(items.size()))
        firstSelection = 0;
    if (!items.empty())
        items[static_cast<std::size_t>(firstSelection)]->RadioButton()->SetOn(true);
    horizontalSelector.SetIsAnimationEnabled(true);
}

bool SelectorItemsContainer::TryGetHasWaitingNextLevel(int& index) const
{
    // The flags are read from the view model at each call, so a level ordered after the strip was
    // built is found too.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (HasAnyFlag(items[i]->ViewModelItem().Flags, WaitingNextLevel)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

void SelectorItemsContainer::SelectedHandler(int index)
{
    // An index outside the list, such as -1, changes no crew and plays no sound.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    crewsVM->SetCurrent(items[static_cast<std::size_t>(index)]->CrewId());
    crewsShop->GlobalBroker()->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::SoldierSelect});
}

void SelectorItemsContainer::DisableInternal()
{
    horizontalSelector.Disable();
    // Detached before the items go, so that no selection is looked up in an emptied list. Clearing
    // then runs the items' destructors, which detach them from the view model.
    horizontalSelector.SelectedEvent -= BIND(SelectedHandler);
    items.clear();
}
