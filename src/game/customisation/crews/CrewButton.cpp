/*
 * Draws one tile from the announcements of the crews view model. Enabling finds the elements,
 * hooks the tap and the events, then asks for an announcement; its handler redraws the tile a
 * frame later, while ticks in between move just the arc and the service bar. The tile is displayed
 * once the splash screen has gone. Disabling cancels that wait and takes the handlers back, with
 * two flags recording which events are hooked.
 */
#include "game/customisation/crews/CrewButton.h"

#include "engine/base/Format.h"
#include "engine/widgets/Clickable.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Touchable.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsShop.h"
#include "game/customisation/crews/CrewsShopDisplay.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/elements/Arc.h"
#include "game/ui/elements/VisualElementEx.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(CrewButton);

using engine::Element;
using namespace VisualElementEx;
using namespace CrewsShopDisplay;

void CrewButton::Construct(IfBound<Ref<CrewsManager>> crews, IfBound<Ref<CrewsVM>> viewModel)
{
    crewsManager = crews.service;
    crewsVM = viewModel.service;
}

void CrewButton::OnEnable()
{
    root = Element::Q(Object(), "cb-root");
    if (!HideUntilStateComes(root))
        return;
    header = root->Q("cb-header");

    CrewsVM* const crews = ActiveCrewsVM(crewsVM);
    if (crewsManager && crewsManager->IsActive() && crews) {
        // Inactive children are searched too. With no touchable child the button stays null: the
        // tile still draws but takes no taps, and OnDisable checks for that.
        const Ref<engine::Touchable> first = root->Object().GetInChildren<engine::Touchable>(Search::IncludeInactive);
        button = first ? engine::Clickable::Of(first->Object()) : nullptr;
        if (button) {
            button->clicked += BIND(OnClick);
            ExSetDefaultActivators(*button);
        }
        crews->UpdateStateEvent += BIND(StateHandler);
        crews->TickStateEvent += BIND(TickHandler);
        listens = true;
        // Must follow the subscriptions above, so that StateHandler is already listening when the
        // current state is announced.
        crews->SendEvent();
    } else {
        // Without crews no event is hooked, so this text is set once here and the tile still
        // appears below.
        SetText(header, Localizer::GetText("lblMapSoon"));
    }
    (void)Appear(disableCts.Restart());
}

Task<> CrewButton::Appear(CancelToken token)
{
    // OnDisable cancels the token, which keeps a wait begun before disabling from displaying the
    // tile afterwards.
    co_await Until([] { return !CorvaneSplashScreen::IsShowed(); }, token);
    if (root)
        root->SetDisplayed(true);
}

void CrewButton::OnDisable()
{
    disableCts.Cancel();
    if (button)
        button->clicked -= BIND(OnClick);
    // The view model is looked up again and may be null by now; `listens` limits the removal to an
    // enabling that reached the subscriptions.
    if (CrewsVM* const crews = ActiveCrewsVM(crewsVM); crews && listens) {
        crews->UpdateStateEvent -= BIND(StateHandler);
        crews->TickStateEvent -= BIND(TickHandler);
        crews->DiscountsChangeEvent -= BIND(DiscountHandler);
    }
    listens = listensToDiscounts = false;
}

void CrewButton::OnClick(const Ref<engine::Clickable>&)
{
    GUIPager::SetActivePage(CrewsShop::PAGE_NAME, true, false, -1);
}

void CrewButton::StateHandler(CrewFlags flags, const CrewState& state)
{
    root->SetElementEnabled(false);
    (void)Redraw(flags, state);
}

// Takes the state by value because the coroutine outlives the handler's reference: it sleeps until
// the next frame before reading it.
Task<> CrewButton::Redraw(CrewFlags flags, CrewState state)
{
    co_await NextFrame();
    root->SetElementEnabled(true);
    SetStateClasses(root, flags);

    if (!HasAnyFlag(flags, CrewFlags::Installed)) {
        SetText(header, Localizer::GetText("lblCrewUpper"));
        CrewsVM* const crews = ActiveCrewsVM(crewsVM);
        // Announcements can repeat while no crew is installed, so the flag keeps the discount
        // handler from being added twice.
        if (crews && crews->DiscountsCount() > 0 && !listensToDiscounts) {
            crews->DiscountsChangeEvent += BIND(DiscountHandler);
            listensToDiscounts = true;
        }
        DiscountHandler();
        co_return;
    }
    if (const Ref<Element> preview = root->Q("cb-preview"))
        preview->SetBackground(PortraitName(state.IconIndex));
    ShowRanks(root->Q("cb-ranks-group"), state.Rank, "cb-rank_active");
    SetText(root->Q("cb-level"), std::to_string(state.Level));
    // The arc shows what is left of the training: a progress of 0.25 gives 0.75, and with no
    // training under way the arc is full at 1.
    ShowArc(HasAnyFlag(flags, CrewFlags::WaitingNextLevel) ? 1 - state.NextLevelDeliveryProgress : 1);
    if (HasAnyFlag(flags, CrewFlags::WaitingServiceTimeEnd))
        ExSetPercentToWidth(root->Q("cb-service-progress"), state.ServiceTimeProgress * 100);
}

void CrewButton::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    // Each bar moves only under its own flag, so a tick leaves the full arc of an untrained crew
    // as Redraw set it.
    if (HasAnyFlag(flags, CrewFlags::WaitingNextLevel))
        ShowArc(1 - state.NextLevelDeliveryProgress);
    if (HasAnyFlag(flags, CrewFlags::WaitingServiceTimeEnd))
        ExSetPercentToWidth(root->Q("cb-service-progress"), state.ServiceTimeProgress * 100);
}

void CrewButton::ShowArc(float value)
{
    const Ref<Element> element = root->Q("cb-level-progress");
    // A missing element or one without an Arc is passed over, so a layout may leave the arc out.
    if (const Ref<Arc> arc = element ? element->Object().Get<Arc>() : nullptr) {
        arc->SetArcEndValue(value);
        arc->MarkDirtyRepaint();
    }
}

void CrewButton::DiscountHandler()
{
    ShowSaleFlag(root, ActiveCrewsVM(crewsVM));
}
