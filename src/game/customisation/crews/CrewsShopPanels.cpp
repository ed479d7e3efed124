/*
 * Draws the crew in view on the page's panels, with no copy of the crew kept in them. On enabling,
 * a panel adds its template, finds its root and, where it has a button, ties it to an operation of
 * the page. UpdateState then redraws the panel from flags and state, mostly by resetting the
 * root's classes and adding those that apply. Between full redraws TickHandler rewrites just the
 * timers and progress, so it relies on the classes that the last UpdateState left.
 */
#include "game/customisation/crews/CrewsShopPanels.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/Clock.h"
#include "game/customisation/crews/CrewsShopDisplay.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/ui/elements/Arc.h"
#include "game/ui/elements/VisualElementEx.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

using engine::Element;
using namespace VisualElementEx;
using enum CrewFlags;
using namespace CrewsShopDisplay;

namespace {

// An empty price clears the label, but the currency icon is still set from it. Either element may
// be null.
void SetPrice(const Ref<Element>& label, const Ref<Element>& currency, const Price& price, bool struck = false)
{
    SetText(label, struck ? StruckOut(PriceText(price)) : PriceText(price));
    if (currency)
        currency->SetBackground(GetStyleBackground(price.currency));
}

} // namespace

// Installation.

void InstallationPanel::EnableInternal()
{
    // The template comes first, because AttachButton looks for the button below the root that this
    // call finds.
    AddTemplateWithRoot("ca-root");
    AttachButton(&CrewsShop::InstallationPanelClicked);
}

void InstallationPanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    // The root loses the last crew's flag classes here, so the lines below only need to add. A
    // crew that is not hired leaves this panel off, and PurchasePanel takes the opposite
    // condition, so one of the two shows at a time.
    if (!ResetRoot(HasAnyFlag(flags, Purchased), "ca-root"))
        return;
    const bool temporary = HasAnyFlag(flags, Temporary);
    ExAddToClassListIf(root, "ca-flag-temporary", temporary);
    ExAddToClassListIf(root, "ca-flag-installed", HasAnyFlag(flags, Installed));
    const std::string caption =
        Localizer::GetText(HasAnyFlag(flags, Installed) ? "lblInstalledCrew" : "lblInstallCrew");
    // A temporary crew needs the top label for its countdown, so the caption moves to the bottom
    // one. For a permanent crew the caption stays on top.
    SetText(Q(temporary ? "ca-bottom-label" : "ca-top-label"), caption);
    if (temporary)
        SetText(Q("ca-top-label"), TimerText(state.ServiceTime));
}

void InstallationPanel::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (HasAnyFlag(flags, WaitingServiceTimeEnd))
        SetText(Q("ca-top-label"), TimerText(state.ServiceTime));
}

// Purchase.

void PurchasePanel::EnableInternal()
{
    AddTemplateWithRoot("cp-root");
    AttachButton(&CrewsShop::InstallationPanelClicked);
}

void PurchasePanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    if (!ResetRoot(!HasAnyFlag(flags, Purchased), "cp-root"))
        return;
    ExAddToClassListIf(root, "cp-flag-lock", HasAnyFlag(flags, NotAvailableByLevel | HiddenIfNotPurchased));
    // This is tested before the level, so a crew with both flags shows the "soon" text and not a
    // level to reach. Either lock returns early, before any price is written.
    if (HasAnyFlag(flags, HiddenIfNotPurchased)) {
        SetText(Q("cp-lock"), Localizer::GetText("lblMapSoon"));
        return;
    }
    if (HasAnyFlag(flags, NotAvailableByLevel)) {
        SetText(Q("cp-lock"), Localizer::GetText("lblCrewInaccessible", state.AvailabilityLevel));
        return;
    }
    ExAddToClassListIf(root, "cp-flag-temporary", HasAnyFlag(flags, Temporary));
    ExAddToClassListIf(root, "cp-flag-sale", HasAnyFlag(flags, WaitingDiscountEnd));
    SetText(Q("cp-top-label"), Localizer::GetText("lblBuyCrew"));
    if (HasAnyFlag(flags, Temporary))
        SetText(Q("cp-bottom-label"), TimerText(state.ServiceTime));

    const Ref<Element> top = Q("cp-top-price");
    const Ref<Element> bottom = Q("cp-bottom-price");
    // Both price groups use the same class names inside, so the search has to start from the group
    // and not from the root. A missing group gives null, which SetPrice accepts.
    const auto part = [](const Ref<Element>& group, const char* name) { return group ? group->Q(name) : nullptr; };
    const bool sale = HasAnyFlag(flags, WaitingDiscountEnd);
    // On sale the top group holds the full price struck out and the bottom one the reduced price.
    // Without a sale the full price stands plain on top.
    SetPrice(part(top, "cp-price"), part(top, "cp-currency"), state.Price, sale);
    if (sale)
        SetPrice(part(bottom, "cp-price"), part(bottom, "cp-currency"), state.DiscountPrice);
}

void PurchasePanel::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (HasAnyFlag(flags, WaitingServiceTimeEnd))
        SetText(Q("cp-top-label"), TimerText(state.ServiceTime));
}

// Levels.

void LevelsPanel::EnableInternal()
{
    AddTemplateWithRoot("cl-root");
    AttachButton(&CrewsShop::LevelsPanelClicked);
}

void LevelsPanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    if (!ResetRoot(HasAnyFlag(flags, Purchased), "cl-root"))
        return;
    // The top level is handled first, as there is no next level to price or deliver.
    if (HasAnyFlag(flags, UpgradedMaximally)) {
        root->AddToClassList("cl-flag-maximally");
        SetText(Q("cl-header"), Localizer::GetText("lblCrewDeliverLevelUp"));
        SetText(Q("cl-bottom-label"), Localizer::GetText("lblInstalledCrewUpgrades"));
        return;
    }
    if (HasAnyFlag(flags, WaitingNextLevel)) {
        root->AddToClassList("cl-flag-waiting");
        SetText(Q("cl-header"), Localizer::GetText("lblCrewDeliverLevelUp"));
        SetText(Q("cl-bottom-label"), Localizer::GetText("lblDeliverCrew"));
        SetPrice(Q("cl-price"), Q("cl-bottom-currency"), state.DeliveryNextLevelPrice);
        // Fills the timer and the bar at once. The flag is passed by hand because ticks carry a
        // delivery only when it is near its end, and a longer one would otherwise show no time.
        TickHandler(WaitingNextLevel, state, 0);
        return;
    }
    SetText(Q("cl-header"), Localizer::GetText("lblCrewLevelUp"));
    SetPrice(Q("cl-price"), Q("cl-bottom-currency"), state.NextLevelPrice);
}

void LevelsPanel::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (!HasAnyFlag(flags, WaitingNextLevel))
        return;
    SetText(Q("cl-top-label"), TimerText(state.NextLevelDeliveryTime));
    // The progress is the share of time still left: 30 of 120 seconds gives 0.25, a width of 25,
    // so the bar shrinks towards the end.
    ExSetPercentToWidth(Q("cl-progress"), state.NextLevelDeliveryProgress * 100);
}

void LevelsCompactPanel::EnableInternal()
{
    AddTemplateWithRoot("cl-root");
    AttachButton(&CrewsShop::LevelsPanelClicked);
}

// One button serves both cases: a running delivery offers the price to hurry it, otherwise the
// price of the next level. There is no tick handler, since no timer is shown here.
void LevelsCompactPanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    if (!ResetRoot(HasAnyFlag(flags, Purchased), "cl-root"))
        return;
    if (HasAnyFlag(flags, UpgradedMaximally)) {
        root->AddToClassList("cl-flag-maximally");
        SetText(Q("cl-button-label"), Localizer::GetText("lblInstalledCrewUpgrades"));
        return;
    }
    const bool waiting = HasAnyFlag(flags, WaitingNextLevel);
    if (waiting)
        root->AddToClassList("cl-flag-waiting");
    SetText(Q("cl-button-label"), Localizer::GetText(waiting ? "lblDeliverCrew" : "lblCrewLevelUp"));
    SetPrice(Q("cl-button-price"), Q("cl-button-currency"),
             waiting ? state.DeliveryNextLevelPrice : state.NextLevelPrice);
}

// Details.

void DetailsPanel::EnableInternal()
{
    AddTemplateWithRoot("cd-root");
}

void DetailsPanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    if (!ResetRoot(HasAnyFlag(flags, Purchased), "cd-root"))
        return;
    SetText(Q("cd-name"), state.Name);
    SetText(Q("cd-level"), std::to_string(state.Level));
    ExAddToClassListIf(root, "cd-flag-temporary", HasAnyFlag(flags, Temporary));
    // The width is written even without a countdown, because ResetRoot clears classes on the root
    // alone and the last crew's width would remain.
    ExSetPercentToWidth(Q("cd-service-progress"),
                        HasAnyFlag(flags, WaitingServiceTimeEnd) ? state.ServiceTimeProgress * 100 : 0);
    if (HasAnyFlag(flags, UpgradedMaximally)) {
        root->AddToClassList("cd-flag-maximally");
        return;
    }
    if (HasAnyFlag(flags, WaitingNextLevel)) {
        root->AddToClassList("cd-flag-waiting");
        SetText(Q("cd-level-progress"), TimerText(state.NextLevelDeliveryTime));
    }
}

void DetailsPanel::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (HasAnyFlag(flags, WaitingNextLevel))
        SetText(Q("cd-level-progress"), TimerText(state.NextLevelDeliveryTime));
    if (HasAnyFlag(flags, WaitingServiceTimeEnd))
        ExSetPercentToWidth(Q("cd-service-progress"), state.ServiceTimeProgress * 100);
}

void DetailsWithPortraitPanel::EnableInternal()
{
    AddTemplateWithRoot("cd-root");
}

namespace {

// Takes a share from 0 to 1. A missing element, or one without an Arc, is passed over.
void ShowArc(const Ref<Element>& element, float value)
{
    if (!element)
        return;
    if (const Ref<Arc> arc = element->Object().Get<Arc>()) {
        arc->SetArcEndValue(value);
        arc->MarkDirtyRepaint();
    }
}

} // namespace

void DetailsWithPortraitPanel::UpdateState(CrewFlags flags, const CrewState& state)
{
    // Crews not yet hired are drawn too, with portrait, name and rank. The level and its arc
    // follow only for a hired crew.
    if (!ResetRoot(!HasAnyFlag(flags, ComingSoon), "cd-root"))
        return;
    if (const Ref<Element> preview = Q("cd-preview"))
        preview->SetBackground(PortraitName(state.IconIndex));
    SetText(Q("cd-name"), state.Name);
    ShowRanks(Q("cd-ranks-group"), state.Rank, "cd-rank_active");
    if (!HasAnyFlag(flags, Purchased))
        return;
    root->AddToClassList("cd-flag-purchased");
    SetText(Q("cd-level"), std::to_string(state.Level));
    // The arc grows as the delivery nears: with a quarter of the time left it ends at 0.75.
    // Without a delivery it is full.
    ShowArc(Q("cd-level-progress"), HasAnyFlag(flags, WaitingNextLevel) ? 1 - state.NextLevelDeliveryProgress : 1);
}

void DetailsWithPortraitPanel::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (HasAnyFlag(flags, WaitingNextLevel))
        ShowArc(Q("cd-level-progress"), 1 - state.NextLevelDeliveryProgress);
}

void AdditionalInfoPanel::EnableInternal()
{
    AddTemplateWithRoot("cai-root");
    // The text is the same for every crew, so it is set once here and UpdateState merely shows or
    // hides it.
    SetText(Q("cai-temporary-label"), Localizer::GetText("lblCrewAboutTemporariness"));
}

void AdditionalInfoPanel::UpdateState(CrewFlags flags, const CrewState&)
{
    // The flag is also set for a crew on offer that would serve a limited time, so the note can
    // appear before hiring.
    const bool temporary = HasAnyFlag(flags, Temporary);
    root->SetElementEnabled(temporary);
    root->SetDisplayed(temporary);
}
