/*
 * Runs the VIP shop page: it makes a lot for each VIP product that is sold here, shows the timer,
 * the bank's tabs and the blinking marks, and scrolls to a wanted lot. The lots are made after the
 * hangar's start, at once if the store is ready and otherwise when it reports so, and are shared
 * with the rest of the game through VipManager's vipOffers. Page changes drive the rest: coming in
 * updates the header and starts the blinking for a player without VIP, and leaving stops it and
 * restores the colours.
 */
#include "game/bank/vip/VipShopPage.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "game/bank/Bank.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/bank/vip/VipManager.h"
#include "game/bank/vip/VipOfferPrefab.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/TimedRoutines.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/ui/layout/HorizontalLayout.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/PriceLocalizationAgent.h"
#include "game/ui/scrolling/ItemsPanel.h"
#include "game/ui/scrolling/ScrollableItemsBehaviour.h"

#include <algorithm>
#include <ranges>

REGISTER_COMPONENT(VipShopPage);

namespace {

constexpr const char* VIP_KIT_ID = "corvane.vip_kit"; ///< Sold with the kits, not here.
constexpr float BLINK_INTERVAL = 1.0f;

} // namespace

void VipShopPage::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void VipShopPage::Describe(Fields& field)
{
    field.Required("vipsPanel", vipsPanel);
    field.Required("vipOfferPrefab", vipOfferPrefab);
    field("_descendingPricesOrder", descendingPricesOrder);
    field("lblVipTimer", lblVipTimer);
    field("headerAligner", headerAligner);
    field("fuelBarManagerFromTopPanel", fuelBarManagerFromTopPanel);
    field("blinkingSprites", blinkingSprites);
    field("bankTabs", bankTabs);
    field.Method(BIND(ToSilverTab));
    field.Method(BIND(ToGoldTab));
    field.Method(BIND(ToKitsTab));
}

void VipShopPage::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnAfterHangarInit));
    broker->Receive<VipStatusUpdatedMessage>().Subscribe(BIND(UpdateHeader));
    broker->Receive<PageChangedMessage>().Subscribe({this, [this](const PageChangedMessage& message) {
                                                         OnPageChanged(message.activePageName);
                                                         ShowBankTabs(message);
                                                     }});
    InitShopPage();
}

void VipShopPage::OnDestroy()
{
    // IapManager's event is static and outlives the page, so a handler left in it would be called
    // on a destroyed object.
    if (waitingForStore)
        IapManager::OnReady -= BIND(SetVipOffers);
    // A newer page may have registered itself already, and its state must stay.
    if (instance == this) {
        instance = nullptr;
        isOnScreen = false;
    }
}

void VipShopPage::InitShopPage()
{
    // Without the fuel bar nothing is marked as done, so OnPageChanged tries again the next time
    // the page opens.
    if (shopPageInitialized || !fuelBarManagerFromTopPanel)
        return;
    fuelBarManagerFromTopPanel->GetFuelBonusBars();
    shopPageInitialized = true;
    blinkingColors.clear();
    // The colours are taken before any blinking changes them. A missing sprite gets a white entry,
    // which keeps both lists in step by index.
    for (const Ref<Sprite>& sprite : blinkingSprites)
        blinkingColors.push_back(sprite ? sprite->GetColor() : Color::WHITE);
}

void VipShopPage::OnAfterHangarInit()
{
    if (IapManager::IsInitialized() && !isInitialized) {
        SetVipOffers();
    } else if (!waitingForStore) {
        // The flag keeps the handler from being added twice and tells OnDestroy whether there is
        // one to remove.
        IapManager::OnReady += BIND(SetVipOffers);
        waitingForStore = true;
    }
}

void VipShopPage::SetVipOffers()
{
    const Ref<VipManager> manager = VipManager::Instance();
    manager->vipOffers.clear();
    // A copy, since the sort below must not disturb the ascending order of the manager's own list.
    std::vector<VipPrice> prices = manager->VipPrices;
    if (descendingPricesOrder)
        std::ranges::stable_sort(prices, std::greater<>(), &VipPrice::VipDurationDays);
    // The list is walked from its end: for 7, 30 and 90 days the lots are made as 90, 30, 7, and
    // with the descending flag set as 7, 30, 90.
    for (const VipPrice& price : std::views::reverse(prices)) {
        const std::string& id = price.IapId();
        if (id.empty() || id == VIP_KIT_ID)
            continue;
        const Ref<ScrollableItem> item = vipsPanel->CreateLotByGivenPrefab(vipOfferPrefab);
        const Ref<VipOfferPrefab> offer = item ? Ref(dynamic_cast<VipOfferPrefab*>(item.Get())) : nullptr;
        if (!offer)
            continue;
        // Entered by product id, by which GoToNeededOffer finds the lot again.
        manager->vipOffers.Set(id, offer);
        offer->Object().SetName(id);
        std::string priceText;
        if (const Ref<Label> label =
                offer->Object().Find("Buy/lblPrice") ? offer->Object().Find("Buy/lblPrice")->Get<Label>() : nullptr)
            priceText = PriceLocalizationAgent::GetLocalizedString(id, *label);
        // The order and the exact types have to match what VipOfferPrefab::Initialize casts to:
        // text, text, whole number.
        offer->Initialize({std::any(price.SpriteName()), std::any(id), std::any(price.VipDurationDays()),
                           std::any(priceText), std::any(id)});
    }
    vipsPanel->GetScrollableItemsBehaviour()->UpdateContentLength();
    isInitialized = true;
    // Sent last, so that receivers find the map filled and the panel's length up to date.
    broker->Publish(VipOffersInstantiatedMessage{});
}

void VipShopPage::UpdateHeader()
{
    if (lblVipTimer)
        lblVipTimer->Object().SetActive(VipManager::IsPlayerVip());
    // Showing or hiding the timer changes what the header holds, so the alignment follows it.
    if (headerAligner)
        headerAligner->Align();
}

void VipShopPage::ShowBankTabs(const PageChangedMessage& message)
{
    if (!bankTabs || message.activePageName != PAGE_NAME)
        return;
    // Only the bank's VIP tab makes this page one of the bank's; from elsewhere the back arrow is the way out.
    const bool fromBank = message.previousPageName == HangarPages::BANK;
    bankTabs->Object().SetActive(fromBank);
    if (!fromBank)
        return;
    // The tab's enum value is used as an index, so the toggles have to stand in the order of
    // Bank::Tab.
    bankTabs->SetSelectedIndex(static_cast<int>(Bank::Tab::Vip));
    const Ref<Bank> bank = Bank::Instance();
    const std::vector<Ref<ToggleButton>>& tabs = bankTabs->Toggles();
    // A tab group with fewer toggles is left as it is. The kits tab shows only while the bank has
    // a kit to show.
    if (tabs.size() > static_cast<std::size_t>(Bank::Tab::Kits))
        if (const Ref<ToggleButton>& kits = tabs[static_cast<std::size_t>(Bank::Tab::Kits)])
            kits->Object().SetActive(bank && bank->IsAnyKitShown());
}

void VipShopPage::ToSilverTab()
{
    BackToBank(static_cast<int>(Bank::Tab::Silver));
}

void VipShopPage::ToGoldTab()
{
    BackToBank(static_cast<int>(Bank::Tab::Gold));
}

void VipShopPage::ToKitsTab()
{
    BackToBank(static_cast<int>(Bank::Tab::Kits));
}

void VipShopPage::BackToBank(int tab)
{
    // Back, rather than on, so that the bank's own back arrow still leads where it led before.
    GUIPager::Back();
    // The active page is asked for after the step back, so the answer concerns the page that the
    // player has returned to and not this one.
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->GoToBank(static_cast<Bank::Tab>(tab), GUIPager::ActivePageName() != HangarPages::BANK, false);
}

void VipShopPage::OnPageChanged(const std::string& activePage)
{
    // A page whose name merely contains PAGE_NAME counts as the shop here, while ShowBankTabs
    // wants the exact name.
    if (activePage.find(PAGE_NAME) == std::string::npos) {
        isOnScreen = false;
        // Also for a player who became VIP on this page, or his crown would stay as the blinking left it.
        if (shopPageInitialized && !blinkingRoutines.empty())
            StopBlinking();
        return;
    }
    // Has to come before StartBlinking, as it may be the first chance to note the colours that
    // StopBlinking restores.
    InitShopPage();
    isOnScreen = true;
    UpdateHeader();
    if (!VipManager::IsPlayerVip())
        StartBlinking();
}

void VipShopPage::StartBlinking()
{
    blinkingRoutines.clear();
    for (const Ref<Sprite>& sprite : blinkingSprites)
        if (sprite)
            blinkingRoutines.push_back(RunOn(
                *this, [sprite] { return MiscToolsCommon::BlinkingRoutine(Ref<Widget>(sprite), BLINK_INTERVAL); }));
}

// A routine can be stopped in the middle of a blink, with its sprite faded or hidden, so the
// colour and the visibility are both put back.
void VipShopPage::StopBlinking()
{
    for (const Routine& routine : blinkingRoutines)
        routine.Stop();
    blinkingRoutines.clear();
    // The second bound matters when the colours were noted for fewer sprites than there are now.
    for (std::size_t index = 0; index < blinkingSprites.size() && index < blinkingColors.size(); ++index) {
        if (!blinkingSprites[index])
            continue;
        blinkingSprites[index]->SetColor(blinkingColors[index]);
        blinkingSprites[index]->Object().SetActive(true);
    }
}

// Scrolls so that the lot stands in the middle of the view, as far as the ends allow. An unknown
// product id leaves the scroll position alone.
void VipShopPage::GoToNeededOffer(const std::string& productId)
{
    const Ref<VipOfferPrefab>* offer = VipManager::Instance()->vipOffers.Find(productId);
    const Ref<ScrollArea> area = vipsPanel->GetScrollableItemsBehaviour()->ScrollableArea();
    if (!offer || !*offer || !area)
        return;
    const float room = area->ContentLength() - area->VisibleLength();
    // Everything fits in the view, and the division below would be by zero or by a negative
    // number.
    if (room <= 0) {
        area->SetValue(0);
        return;
    }
    const float x = (*offer)->Object().LocalPosition().x;
    // With a content of 1000 and a view of 400 the room is 600: a lot at 500 gives (500 - 200) /
    // 600 = 0.5, one at 100 gives less than 0 and is held at the start, and one at 950 gives 1.25
    // and is held at the end.
    area->SetValue(std::clamp((x - area->VisibleLength() / 2) / room, 0.0f, 1.0f));
}
