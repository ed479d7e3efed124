/*
 * Runs the crew page of the hangar. On waking, it builds panels from their settings; while
 * enabled, the panels and the page listen to the view model, and the page redraws the parameter
 * bars on each update. Button clicks come back to the page, which checks the current item's flags,
 * then the player's money, and sends a request. The hangar's waiting flag is raised before each
 * request and lowered by its answer, so a second click in between does nothing.
 */
#include "game/customisation/crews/CrewsShop.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Clickable.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/Bank.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/ParameterPreview.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsShopPanels.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/customisation/crews/SelectorItemsContainer.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/Shop.h"
#include "game/ui/elements/VisualElementEx.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/units/parameters/UnitParameterCalculator.h"

REGISTER_COMPONENT(CrewsShop);

using Sound = PlaySoundMessage::ButtonSounds;
using engine::Clickable;
using engine::Element;
using engine::Touchable;

namespace {

// The names are those of the settings' `type`, including the ones that the Add methods below
// write. An unknown name throws, which stops OnWake.
std::shared_ptr<CrewsShop::Panel> MakePanel(std::string_view type)
{
    if (type == "SelectorItemsContainer")
        return std::make_shared<SelectorItemsContainer>();
    if (type == "InstallationPanel")
        return std::make_shared<InstallationPanel>();
    if (type == "PurchasePanel")
        return std::make_shared<PurchasePanel>();
    if (type == "LevelsPanel")
        return std::make_shared<LevelsPanel>();
    if (type == "LevelsCompactPanel")
        return std::make_shared<LevelsCompactPanel>();
    if (type == "DetailsPanel")
        return std::make_shared<DetailsPanel>();
    if (type == "DetailsWithPortraitPanel")
        return std::make_shared<DetailsWithPortraitPanel>();
    if (type == "AdditionalInfoPanel")
        return std::make_shared<AdditionalInfoPanel>();
    throw std::invalid_argument(fmt::format("There is no crews panel '{}'", type));
}

bool IsWaiting()
{
    return HangarController::Instance()->isWaitingForSaving;
}

void SetWaiting(bool waiting)
{
    HangarController::Instance()->isWaitingForSaving = waiting;
}

/// Opens the bank where the currency is sold, unless the player can pay.
bool CanPay(const Price& price)
{
    if (ProfileInfo::Instance()->CanBuy(price))
        return true;
    HangarController::Instance()->GoToBank(Bank::CurrencyToTab(price.currency), true, true);
    return false;
}

} // namespace

// A panel.

void CrewsShop::PanelSettings::Describe(Fields& field)
{
    field.Required("type", type);
    field("template", itemTemplate);
    field("delayed", delayed);
}

// Must come before Enable, which subscribes to the view model taken here.
void CrewsShop::Panel::Initialize(CrewsShop& shop)
{
    crewsShop = &shop;
    crewsVM = shop.ViewModel();
}

void CrewsShop::Panel::Enable()
{
    EnableInternal();
    crewsVM->UpdateStateEvent += BIND(UpdateStateHandler);
    crewsVM->TickStateEvent += BIND(OnTick);
    // Disabled until an update shows what the panel should hold; ResetRoot can enable it again. A
    // panel may have no root, hence the check.
    if (root)
        root->SetElementEnabled(false);
}

// Mirrors Enable: each handler added there is removed here, so a closed page gets no updates, and
// opening it again does not subscribe twice.
void CrewsShop::Panel::Disable()
{
    DisableInternal();
    crewsVM->UpdateStateEvent -= BIND(UpdateStateHandler);
    crewsVM->TickStateEvent -= BIND(OnTick);
}

// A delayed panel is disabled at once and redrawn a frame later, so it takes no input while it
// still shows the previous crew.
void CrewsShop::Panel::UpdateStateHandler(CrewFlags flags, const CrewState& state)
{
    if (!isDelayedUpdateStateHandler)
        return UpdateState(flags, state);
    if (root)
        root->SetElementEnabled(false);
    (void)UpdateNextFrame(flags, state);
}

// Takes the state by value: the handler's reference may no longer be valid once the frame has
// passed.
Task<> CrewsShop::Panel::UpdateNextFrame(CrewFlags flags, CrewState state)
{
    co_await NextFrame();
    UpdateState(flags, state);
}

void CrewsShop::Panel::AddTemplateWithRoot(const char* rootClass)
{
    const Ref<engine::Document> document = crewsShop->GetDocument();
    Element::Q(*document->RootObject(), "cs-root")->AddTemplate(itemTemplate);
    // Searched for only after the template is added, since the element comes with it. A template
    // that lacks it throws here rather than leaving a null root for ResetRoot and AttachButton,
    // which do not check.
    root = document->Q(rootClass);
    if (!root)
        throw std::runtime_error(fmt::format("The template '{}' has no element '{}'", itemTemplate, rootClass));
}

// Clears every class, so marks that an earlier state left on the root are gone and only
// `rootClass` remains. Returns the condition, so a caller can hide the panel and stop in one step.
bool CrewsShop::Panel::ResetRoot(bool condition, const char* rootClass)
{
    root->SetElementEnabled(condition);
    root->SetDisplayed(condition);
    root->ClearClassList();
    root->AddToClassList(rootClass);
    return condition;
}

Ref<Element> CrewsShop::Panel::Q(std::string_view name) const
{
    return root ? root->Q(name) : nullptr;
}

void CrewsShop::Panel::AttachButton(void (CrewsShop::*operation)())
{
    buttonOperation = operation;
    // Inactive children are searched too, so the button is found even while the panel is hidden.
    // If there is none, `button` stays null and DetachButton has nothing to do.
    const Ref<Touchable> first = root->Object().GetInChildren<Touchable>(Search::IncludeInactive);
    button = first ? Clickable::Of(first->Object()) : nullptr;
    if (!button)
        return;
    button->clicked += BIND(OnButton);
    VisualElementEx::ExSetDefaultActivators(*button);
}

void CrewsShop::Panel::DetachButton()
{
    if (button)
        button->clicked -= BIND(OnButton);
}

// The page.

void CrewsShop::Describe(Fields& field)
{
    field("panels", panelSettings);
}

void CrewsShop::Construct(Ref<UnitParameterCalculator> parameterCalculator, Ref<IMessageBrokerHangar> hangar,
                          Ref<IMessageBrokerGlobal> global, Ref<CrewsManager> crews, IfBound<Ref<CrewsVM>> viewModel)
{
    calculator = parameterCalculator;
    hangarBroker = hangar;
    globalBroker = global;
    crewsManager = crews;
    crewsVM = viewModel.service;
}

// Only adds a setting. OnWake turns settings into panels, so this and the two methods below have
// an effect only when called before it.
void CrewsShop::AddLevelsPanel()
{
    panelSettings.push_back({"LevelsPanel", "Hangar/Crews/LevelsPanel", false});
}

void CrewsShop::AddPurchasePanel()
{
    panelSettings.push_back({"PurchasePanel", "Hangar/Crews/PurchasePanel", false});
}

void CrewsShop::AddAdditionalInfoPanel()
{
    panelSettings.push_back({"AdditionalInfoPanel", "Hangar/Crews/AdditionalInfoPanel", false});
}

void CrewsShop::OnWake()
{
    document = Object().Get<engine::Document>();
    // Without crews there is no view model, and the page has nothing to show.
    if (!ActiveCrewsVM(crewsVM)) {
        crewsVM = nullptr;
        return;
    }
    for (const PanelSettings& settings : panelSettings) {
        std::shared_ptr<Panel> panel = MakePanel(settings.type);
        // The template and the delay are set before Initialize, so a panel can rely on them from
        // then on.
        panel->itemTemplate = settings.itemTemplate;
        panel->isDelayedUpdateStateHandler = settings.delayed;
        panel->Initialize(*this);
        // The selector is remembered for the first selection and for finding a crew whose level is
        // on its way. The settings may name no selector, so each use of `container` checks for
        // null.
        if (auto* selector = dynamic_cast<SelectorItemsContainer*>(panel.get()))
            container = selector;
        panels.push_back(std::move(panel));
    }
}

// The panels subscribe before Open makes the first selection, so they hear the update it causes.
// The selector stays disabled until then, which keeps the player from choosing a crew while panels
// are still opening.
void CrewsShop::OnEnable()
{
    if (!GUIPager::HasInstance() || !crewsVM)
        return;
    crewsVM->SetIsSelectionMode(true);
    for (const std::shared_ptr<Panel>& panel : panels)
        panel->Enable();
    if (const Ref<Element> selector = document->Q("cs-selector"))
        selector->SetElementEnabled(false);
    crewsVM->UpdateStateEvent += BIND(UpdateStateHandler);
    (void)Open();
    hangarBroker->Publish(ChangeDisplayHangarUnitsMessage{false});
}

// Runs a frame after OnEnable, by which time the document may have gone, hence the checks.
// FirstSelect comes last, when each panel is open.
Task<> CrewsShop::Open()
{
    co_await NextFrame();
    for (const std::shared_ptr<Panel>& panel : panels)
        panel->Open();
    if (document && document->RootObject())
        if (const Ref<Element> selector = document->Q("cs-selector"))
            selector->SetElementEnabled(true);
    if (container)
        container->FirstSelect();
}

void CrewsShop::OnDisable()
{
    // Sent ahead of the early return, so the hangar's units come back even when the document has
    // already gone or there is no view model.
    if (hangarBroker)
        hangarBroker->Publish(ChangeDisplayHangarUnitsMessage{true});
    if (!document || !document->RootObject() || !crewsVM)
        return;
    crewsVM->SetIsSelectionMode(false);
    crewsVM->UpdateStateEvent -= BIND(UpdateStateHandler);
    for (const std::shared_ptr<Panel>& panel : panels)
        panel->Disable();
}

// One button with several outcomes: a purchased crew is installed, a VIP crew sends a player
// without VIP to that shop, and any other crew is bought and then installed. A crew that is
// purchased and installed does nothing.
void CrewsShop::InstallationPanelClicked()
{
    const CrewsVM::Item* current = crewsVM->CurrentItem();
    if (IsWaiting() || !current)
        return;
    const CrewKey key = CrewsExtensions::GetCrewKey(current->Info.get());
    const CrewFlags flags = current->Flags;
    if (HasAnyFlag(flags, CrewFlags::Purchased)) {
        if (HasAnyFlag(flags, CrewFlags::Installed))
            return;
        SetWaiting(true);
        InstallRequest(key);
        return;
    }

    // Checked only for a crew not yet purchased; one that the player already has was handled
    // above, whatever the VIP status.
    if (HasAnyFlag(flags, CrewFlags::ForVip) && !ProfileInfo::Instance()->IsPlayerVIP()) {
        HangarController::Instance()->NavigateToVipShop(true);
        return;
    }
    const Price price =
        HasAnyFlag(flags, CrewFlags::WaitingDiscountEnd) ? current->State.DiscountPrice : current->State.Price;
    if (!CanPay(price))
        return;
    SetWaiting(true);
    // Holds the view model's updates back from the purchase until the installation is answered, so
    // the page does not redraw for the state in between. OnHired lifts it on failure, OnInstalled
    // otherwise.
    crewsVM->SetIsIgnoreUpdate(true);
    // Kept in members because OnHired is told only success or failure, and the current item may be
    // another one by then.
    hiredCrewUnit = key.UnitId;
    hiredCrewId = key.CrewId;
    crewsManager->Requests.Buy(key.UnitId, key.CrewId, BIND(OnHired));
}

void CrewsShop::OnHired(bool success)
{
    if (!success) {
        crewsVM->SetIsIgnoreUpdate(false);
        SetWaiting(false);
        return;
    }
    globalBroker->Publish(PlaySoundMessage{Sound::Buying});
    // Installed at once, so the waiting flag stays up until the installation's answer.
    InstallRequest({hiredCrewUnit, hiredCrewId});
}

void CrewsShop::InstallRequest(const CrewKey& key)
{
    crewsManager->Requests.Install(key.UnitId, key.CrewId, BIND(OnInstalled));
}

// Both flags are lifted whatever the result; otherwise a failed installation would leave the
// buttons dead. After a plain installation the ignore flag was never raised, and clearing it
// changes nothing.
void CrewsShop::OnInstalled(bool)
{
    crewsVM->SetIsIgnoreUpdate(false);
    SetWaiting(false);
    globalBroker->Publish(PlaySoundMessage{Sound::SoldierInstall});
}

void CrewsShop::LevelsPanelClicked()
{
    const CrewsVM::Item* current = crewsVM->CurrentItem();
    if (IsWaiting() || !current || !HasAnyFlag(current->Flags, CrewFlags::Purchased) ||
        HasAnyFlag(current->Flags, CrewFlags::UpgradedMaximally))
        return;
    const CrewKey key = CrewsExtensions::GetCrewKey(current->Info.get());

    // The current crew's own delivery is dealt with first, so a waiting crew found further down is
    // a different one. Here the button pays to end the delivery instead of ordering a level.
    if (HasAnyFlag(current->Flags, CrewFlags::WaitingNextLevel)) {
        if (!CanPay(current->State.DeliveryNextLevelPrice))
            return;
        SetWaiting(true);
        crewsManager->Requests.DeliverLevelUp(key.UnitId, key.CrewId, BIND(OnDelivered));
        return;
    }

    // One crew's level is on its way at a time.
    if (int index = -1; container && container->TryGetHasWaitingNextLevel(index)) {
        // Remembered for when the message box closes, which then takes the player to the crew that
        // is being waited for.
        waitingCrewIndex = index;
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("WaitForLevelCrew"), BIND(OnWaitForLevelClosed),
                         -1);
        return;
    }

    if (!CanPay(current->State.NextLevelPrice))
        return;
    SetWaiting(true);
    // The crew is passed twice: first as the one to raise, then as the selected one, which comes
    // back with the answer.
    crewsManager->Requests.LevelUp(key.UnitId, key.CrewId, key.CrewId, BIND(OnLevelBought));
}

void CrewsShop::OnWaitForLevelClosed()
{
    // The list may have changed while the box was open, so the index is checked again.
    if (container && waitingCrewIndex >= 0 && waitingCrewIndex < static_cast<int>(container->Items().size()))
        container->Select(waitingCrewIndex);
}

void CrewsShop::OnDelivered(bool)
{
    SetWaiting(false);
    globalBroker->Publish(PlaySoundMessage{Sound::ModuleInstall});
}

void CrewsShop::OnLevelBought(const Http::Response&, bool, int)
{
    SetWaiting(false);
    globalBroker->Publish(PlaySoundMessage{Sound::Buying});
}

void CrewsShop::UpdateStateHandler(CrewFlags, const CrewState&)
{
    UpdateBars();
}

// Shows the unit's parameters as they are beside what the button would bring. A crew at level 2
// with next level 3 compares 2 with 3; at the top level both sides are equal. A crew not yet hired
// compares no crew with level 1, and one whose service has ended compares no crew with the level
// it had.
void CrewsShop::UpdateBars()
{
    if (!Shop::CurrentVehicle)
        return;
    HangarController::Instance()->RecalcMaxStats(Shop::ItemType::All, Shop::ItemType::None);

    const CrewsVM::Item* current = crewsVM->CurrentItem();
    const CrewInfo* crew = current ? current->Info.get() : nullptr;
    const std::shared_ptr<CrewUpgrades> record =
        crew ? crewsManager->Profile.TryGetUpgrade(CrewsExtensions::GetCrewKey(crew)) : nullptr;
    const int level = record ? record->GetActualLevel() : 1;
    const int next = record ? record->GetNextActualLevel() : 1;
    const bool isTop = record && record->IsCrewUpgradedMaximally();
    // A missing record counts as over, so a crew that was never hired adds nothing to the present
    // values.
    const bool isOver = !record || record->IsServiceTimeOver();

    UnitParameters now;
    UnitParameters then;
    calculator->NewCalculationByCurrentUnit(crewsVM.Get());
    if (isOver)
        calculator->FillCrewGains(nullptr, std::nullopt);
    else
        calculator->FillCrewGains(crew, level);
    calculator->Calculate(now);
    // The calculation begun above is used again with only the crew's gains filled anew, so the two
    // results differ by the crew alone.
    calculator->FillCrewGains(crew, !isTop && !isOver ? next : level).Calculate(then);
    ShowParameterPreview(now, then);
}
