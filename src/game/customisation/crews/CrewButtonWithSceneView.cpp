/*
 * Keeps the crew strip in step with the crews view model and with global messages. State
 * announcements redraw and reveal the strip, ticks refresh its timer and service bar, and messages
 * about the splash screen, the tutorial, the scores and the language hide it, bring it back or
 * rewrite its header. Showing goes through the view model: Display asks for an announcement, and
 * StateHandler then does the revealing. The toggle switches the portrait in the scene view, whose
 * own flag decides the strip's style class. Message subscriptions live in one bag that is cleared
 * on disabling, next to the removal of the event handlers.
 */
#include "game/customisation/crews/CrewButtonWithSceneView.h"

#include "engine/base/Format.h"
#include "engine/widgets/Clickable.h"
#include "engine/widgets/Element.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewSceneView.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsShop.h"
#include "game/customisation/crews/CrewsShopDisplay.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/elements/VisualElementEx.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(CrewButtonWithSceneView);

using engine::Element;
using namespace VisualElementEx;
using namespace CrewsShopDisplay;
using Sound = PlaySoundMessage::ButtonSounds;

namespace {

// A profile that has not arrived counts as a lesson not done, so the strip stays hidden until
// there is one.
bool IsCamouflageTutorialDone()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->accomplishedTutorials.GetOr(Tutorials::buyCamouflage);
}

} // namespace

void CrewButtonWithSceneView::Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<CrewSceneView>> sceneView,
                                        IfBound<Ref<CrewsVM>> viewModel)
{
    broker = globalBroker;
    crewSceneView = sceneView.service;
    crewsVM = viewModel.service;
}

void CrewButtonWithSceneView::OnWake()
{
    // With crews off the whole object goes, not just this component.
    if (!CrewsManager::IsActive())
        Object().Destroy();
}

void CrewButtonWithSceneView::OnEnable()
{
    // Returning here leaves `root` unset on a first enabling and `listens` false, which Display
    // and OnDisable check for.
    if (!CrewsManager::IsActive() || !crewsVM)
        return;
    root = Element::Q(Object(), "cb-root");
    if (!HideUntilStateComes(root))
        return;
    header = root->Q("cb-header");

    // The strip and its toggle are separate tap targets, and either may be missing from the
    // layout; its reference then stays null and OnDisable skips it.
    if (const Ref<Element> main = root->Q("cb-button")) {
        button = engine::Clickable::Of(main->Object());
        button->clicked += BIND(OnClick);
        ExSetDefaultActivators(*button);
    }
    if (const Ref<Element> group = root->Q("cb-toggle-group")) {
        toggle = engine::Clickable::Of(group->Object());
        toggle->clicked += BIND(ToggleClickedHandler);
        ExSetDefaultActivators(*toggle);
    }
    crewsVM->UpdateStateEvent += BIND(StateHandler);
    crewsVM->TickStateEvent += BIND(TickHandler);
    listens = true;

    // The subscription is made after the view model's events are hooked, because a hidden splash
    // screen leads through Display to an announcement that StateHandler must catch.
    if (const Ref<CorvaneSplashScreen> splash = CorvaneSplashScreen::Instance())
        splash->IsShowedObservable().Subscribe({this, [this](bool shown) { Display(!shown); }}).AddTo(disposable);
    broker->Receive<HangarTutorialSkippedMessage>()
        .Subscribe({this, [this](const HangarTutorialSkippedMessage&) { Display(true); }})
        .AddTo(disposable);
    // The score table and the strip exclude each other: displaying the scores hides the strip, and
    // closing them asks for it back.
    broker->Receive<ChangeDisplayScoresMessage>()
        .Subscribe({this, [this](const ChangeDisplayScoresMessage& message) { Display(!message.isDisplay); }})
        .AddTo(disposable);
    broker->Receive<OnLanguageChangeMessage>()
        .Subscribe({this, [this](const OnLanguageChangeMessage&) { SetHeader(); }})
        .AddTo(disposable);
}

void CrewButtonWithSceneView::OnDisable()
{
    // Clearing the bag ends the message subscriptions, whose lambdas hold `this`, before the event
    // handlers are removed.
    disposable.Clear();
    if (button)
        button->clicked -= BIND(OnClick);
    if (toggle)
        toggle->clicked -= BIND(ToggleClickedHandler);
    if (crewsVM && listens) {
        crewsVM->UpdateStateEvent -= BIND(StateHandler);
        crewsVM->TickStateEvent -= BIND(TickHandler);
        crewsVM->DiscountsChangeEvent -= BIND(DiscountHandler);
    }
    listens = listensToDiscounts = false;
}

void CrewButtonWithSceneView::SetHeader()
{
    SetText(header, Localizer::GetText(CrewsManager::IsActive() ? "lblCrewUpper" : "lblMapSoon"));
}

void CrewButtonWithSceneView::Display(bool isShow)
{
    if (!root)
        return;
    if (!isShow) {
        root->SetDisplayed(false);
        return;
    }
    // Asks for an announcement instead of displaying the element directly, so the strip returns
    // with current values. A strip already in view asks for nothing, which spares repeated
    // messages a redraw.
    if (!root->IsDisplayed() && IsCamouflageTutorialDone() && crewsVM)
        crewsVM->SendEvent();
}

void CrewButtonWithSceneView::OnClick(const Ref<engine::Clickable>&)
{
    GUIPager::SetActivePage(CrewsShop::PAGE_NAME, true, false, -1);
}

void CrewButtonWithSceneView::ToggleClickedHandler(const Ref<engine::Clickable>&)
{
    broker->Publish(PlaySoundMessage{Sound::CheckBox});
    // The scene view is optional. Without it a tap still plays the sound, and the flag class is
    // switched off below.
    if (crewSceneView)
        crewSceneView->SetIsShow(!crewSceneView->IsShow());
    ShowFlagDown();
}

void CrewButtonWithSceneView::ShowFlagDown()
{
    // Reads the scene view rather than keeping a copy, so the class also follows a choice restored
    // from the preferences at the next announcement.
    ExSetStyleClass(root, "cb-flag-down", crewSceneView && crewSceneView->IsShow());
}

void CrewButtonWithSceneView::StateHandler(CrewFlags flags, const CrewState& state)
{
    SetStateClasses(root, flags);
    // Any announcement brings the strip back, also the tile's and the portrait's as the hangar opens; before the
    // camouflage lesson it stays away, as `Display` keeps it.
    root->SetDisplayed(IsCamouflageTutorialDone());
    ShowFlagDown();

    if (!HasAnyFlag(flags, CrewFlags::Installed)) {
        SetText(header, Localizer::GetText("lblCrewUpper"));
        // The order of the two tests matters: with a discount count of 0 the exchange is not
        // reached, the flag stays false, and a later announcement can still subscribe.
        if (crewsVM->DiscountsCount() > 0 && !std::exchange(listensToDiscounts, true))
            crewsVM->DiscountsChangeEvent += BIND(DiscountHandler);
        DiscountHandler();
        return;
    }
    SetText(root->Q("cb-name"), state.Name);
    SetText(root->Q("cb-level"), std::to_string(state.Level));
    // Outside training the text is emptied, since ticks write it only under the same flag and
    // would leave an old timer standing.
    SetText(root->Q("cb-level-progress"),
            HasAnyFlag(flags, CrewFlags::WaitingNextLevel) ? TimerText(state.NextLevelDeliveryTime) : "");
    // Progress is a fraction and the width a percentage: 0.4 becomes 40.
    if (HasAnyFlag(flags, CrewFlags::WaitingServiceTimeEnd))
        ExSetPercentToWidth(root->Q("cb-service-progress"), state.ServiceTimeProgress * 100);
}

void CrewButtonWithSceneView::TickHandler(CrewFlags flags, const CrewState& state, double)
{
    if (HasAnyFlag(flags, CrewFlags::WaitingNextLevel))
        SetText(root->Q("cb-level-progress"), TimerText(state.NextLevelDeliveryTime));
    if (HasAnyFlag(flags, CrewFlags::WaitingServiceTimeEnd))
        ExSetPercentToWidth(root->Q("cb-service-progress"), state.ServiceTimeProgress * 100);
}

void CrewButtonWithSceneView::DiscountHandler()
{
    ShowSaleFlag(root, crewsVM.Get());
}
