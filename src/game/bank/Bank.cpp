/*
 * Runs the bank screen: it builds a row of lots for gold and one for silver, switches pages with
 * the tabs, starts purchases and shows a timed sale lot. Building waits for the hangar and the
 * shop service, then spreads over frames, one lot at a time. Each price record points to its lot,
 * which the sale and language steps rely on, so they skip records whose lot is not there yet.
 * Whatever adds, hides or removes a frame must lay out its row again.
 */
#include "game/bank/Bank.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/BankLot.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/products/BankData.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <cmath>

REGISTER_COMPONENT(Bank);

namespace {

constexpr float FAR_RIGHT = 960; ///< The world x beyond which a lot is scrolled into view.
constexpr float SCROLL_STEP = 0.01f;

void SetActive(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

// Also plays the hangar's next sound, so this is more than a conversion. A currency other than
// silver or gold logs an error and gives the gold tab.
Bank::Tab Bank::CurrencyToTab(PriceCurrency currency)
{
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->PlayNextSound();
    if (currency == PriceCurrency::Silver)
        return Tab::Silver;
    if (currency != PriceCurrency::Gold)
        Log::Error("Unknown currency!");
    return Tab::Gold;
}

void Bank::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen)
{
    broker = globalBroker;
    splash = splashScreen;
}

void Bank::Describe(Fields& field)
{
    field.Required("silverPage", silverPage);
    field.Required("goldPage", goldPage);
    field("kitsPage", kitsPage);
    field.Required("silverScrollArea", silverScrollArea);
    field.Required("goldScrollArea", goldScrollArea);
    field("kitsScrollArea", kitsScrollArea);
    field("silverMenuBtn", silverMenuBtn);
    field("goldMenuBtn", goldMenuBtn);
    field("kitsHangarButton", kitsHangarButton);
    field("lblAdsFree", lblAdsFree);
    field.Required("tabsGroup", tabsGroup);
    field.Required("bankLotPrefab", bankLotPrefab);
    field("bankLotFlashSalePrefab", bankLotFlashSalePrefab);
    field("framesPosY", framesPosY);
    field("frameDimensions", frameDimensions);
    field("framesOffset", framesOffset);
    field("descendingLotsOrder", descendingLotsOrder);
    field("freeTankGold", freeTankGold);
    field("freeTankSilver", freeTankSilver);
    field("_baseKitOfferPrefab", _baseKitOfferPrefab);
    field.Method(BIND(OnItemPurchaseClick));
}

void Bank::OnWake()
{
    // `broker` is used below, so `Construct` must have run before this.
    instance = this;
    tabsGroup->changed += BIND(OnBankModeChanged);
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnAfterHangarInit));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(CheckFlashSale));
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChange));
    // Ticks can arrive before the lots are built; kits wait until `isInitialized`.
    broker->Receive<HangarTimerTickMessage>().Subscribe({this, [this] {
                                                             if (isInitialized)
                                                                 RecreateKitsIfNeeded();
                                                         }});
    SubscribeToKits();
}

void Bank::OnDestroy()
{
    cts_UpdateElements.Cancel();
    UnsubscribeFromKits();
    // `OnReady` is static and outlives this bank, so the subscription has to be removed by hand.
    if (subscribedToReady)
        IapManager::OnReady -= BIND(CreateBankFrames);
    // The price records are shared and outlive the screen, so they must not keep pointing to its
    // lots.
    for (const auto& [id, lot] : BankData::prices)
        lot->bankLot = nullptr;
    // Another bank may have taken over `instance` by now; it is cleared only if it is still this
    // one.
    if (instance == this)
        instance = nullptr;
}

void Bank::OnAfterHangarInit()
{
    // The order matters: `BankInit` may switch the ads-free label on, and `ShowAdsFree` then hides
    // it if no days are left.
    BankInit();
    ShowAdsFree();
}

void Bank::BankInit()
{
    if (IapManager::IsInitialized() && !isInitialized) {
        CreateBankFrames();
    } else if (!subscribedToReady) {
        IapManager::OnReady += BIND(CreateBankFrames);
        // Remembered so that repeated calls subscribe once and `OnDestroy` knows whether to
        // unsubscribe.
        subscribedToReady = true;
    }
    SetActive(lblAdsFree ? Ref(&lblAdsFree->Object()) : nullptr, !GameData::adsFree);
}

void Bank::ShowAdsFree()
{
    if (!lblAdsFree)
        return;
    lblAdsFree->SetText(Localizer::GetText("lblAdsFree", GameData::adsFreeDaysQuantity));
    if (GameData::adsFreeDaysQuantity == 0)
        lblAdsFree->Object().SetActive(false);
}

void Bank::CreateBankFrames()
{
    // Restarting gives this run a fresh token.
    CreateBankFrames_Async(cts_UpdateElements.Restart());
}

Task<> Bank::CreateBankFrames_Async(CancelToken token)
{
    co_await CreatePurchasableFrames_Async(GetOrderedBankItems(PriceCurrency::Gold), PriceCurrency::Gold, token);
    co_await CreatePurchasableFrames_Async(GetOrderedBankItems(PriceCurrency::Silver), PriceCurrency::Silver, token);
    // One check covers both rows: if the token is cancelled during gold, the silver loop ends
    // before its first lot.
    if (token.IsCancelled())
        co_return;

    MoveIntoContent(goldPanelTransforms, goldScrollArea);
    MoveIntoContent(silverPanelTransforms, silverScrollArea);
    FramesReposition(goldPanelTransforms, goldScrollArea);
    FramesReposition(silverPanelTransforms, silverScrollArea);
    co_await NextFrame();
    if (token.IsCancelled())
        co_return;

    // Set only once both rows are laid out and a frame has passed, since the timer tick starts
    // touching the kits from here on.
    isInitialized = true;
    broker->Publish(BankInitMessage{});
    // A profile that loaded earlier found no lot to copy for its sale, so the check is repeated
    // now that the lots exist.
    CheckFlashSale();
    RecreateKitsIfNeeded();
    UpdateKitsTabStateAndButton();
    GUIPager::EnqueueAction(BIND(ShowKitsAfterBattle));
}

std::vector<std::shared_ptr<BankItemPrice>> Bank::GetOrderedBankItems(PriceCurrency currency) const
{
    const auto* sorted = BankData::pricesSortedByCurrency.Find(currency);
    // A copy, so that sorting leaves the shared list as it is.
    std::vector<std::shared_ptr<BankItemPrice>> items =
        sorted ? *sorted : std::vector<std::shared_ptr<BankItemPrice>>();
    // Stable, so lots of equal price keep their order.
    if (descendingLotsOrder)
        std::ranges::stable_sort(items, std::greater<>(), &BankItemPrice::FullPriceValue);
    return items;
}

// The list and token are taken by value because the coroutine outlives the call's arguments while
// it waits for frames.
Task<> Bank::CreatePurchasableFrames_Async(std::vector<std::shared_ptr<BankItemPrice>> items, PriceCurrency currency,
                                           CancelToken token)
{
    std::vector<Ref<SceneObject>>& frames =
        currency == PriceCurrency::Gold ? goldPanelTransforms : silverPanelTransforms;
    const Ref<ScrollArea> area = currency == PriceCurrency::Gold ? goldScrollArea : silverScrollArea;
    // Goes from the back, so the last item gets the first slot: a list priced 20, 10, 5 stands in
    // the row as 5, 10, 20.
    for (auto record = items.rbegin(); record != items.rend() && !token.IsCancelled(); ++record) {
        const Ref<SceneObject> frame = bankLotPrefab->Copy({.parent = area->Content()});
        co_await NextFrame();
        // The frame may have been destroyed during the wait, so it is checked before use.
        const Ref<BankLot> lot = frame ? frame->Get<BankLot>() : nullptr;
        // A cancelled run removes the frame it has just copied, which is not in the row yet;
        // frames added earlier stay. A prefab without a `BankLot` also ends the row here.
        if (token.IsCancelled() || !lot) {
            (*record)->bankLot = nullptr;
            if (frame)
                frame->Destroy();
            co_return;
        }
        // The name is the product id: `SetNeededBankLot` finds the lot by it.
        frame->SetName((*record)->corvaneId);
        frames.push_back(frame);
        lot->UnibillerItemId = (*record)->corvaneId;
        (*record)->bankLot = lot;
        lot->Init();
        lot->ActivateEffects();
    }
}

void Bank::MoveIntoContent(const std::vector<Ref<SceneObject>>& frames, const Ref<ScrollArea>& scrollArea) const
{
    for (const Ref<SceneObject>& frame : frames)
        if (frame)
            frame->SetParent(scrollArea->Content(), Keep::Local);
}

void Bank::FramesReposition(const std::vector<Ref<SceneObject>>& frames, const Ref<ScrollArea>& scrollArea) const
{
    // Counts only visible frames, so a hidden one leaves no gap.
    int slot = 0;
    for (const Ref<SceneObject>& frame : frames) {
        if (!frame || !frame->IsActiveSelf())
            continue;
        // With a width of 300 and an offset of 20, the centres lie at 170, 490 and 810: half a
        // width plus the offset, then steps of 320.
        const float x =
            frameDimensions.x / 2 + framesOffset + static_cast<float>(slot) * (framesOffset + frameDimensions.x);
        frame->SetLocalPosition({x, framesPosY, 0});
        ++slot;
    }
    if (!frames.empty())
        scrollArea->SetContentLength(scrollArea->MeasureContentLength() + 2 * framesOffset);
}

// In a row of 3, the indices 0 to 2 are valid and 3 throws. An empty row returns before that test,
// so there any index is ignored.
void Bank::SetActiveBankLot(const Ref<ScrollArea>& scrollArea, const std::vector<Ref<SceneObject>>& frames, int index,
                            bool active)
{
    if (frames.empty())
        return;
    if (index < 0 || index >= static_cast<int>(frames.size()))
        throw std::out_of_range(Format("There is no bank lot {0} in a row of {1}", index, frames.size()));
    SetActiveBankLot(scrollArea, frames, frames[static_cast<std::size_t>(index)], active);
}

void Bank::SetActiveBankLot(const Ref<ScrollArea>& scrollArea, const std::vector<Ref<SceneObject>>& frames,
                            const Ref<SceneObject>& frame, bool active)
{
    // An unchanged state returns early and spares the row a new layout.
    if (!frame || frame->IsActiveSelf() == active)
        return;
    frame->SetActive(active);
    if (instance)
        instance->FramesReposition(frames, scrollArea);
}

void Bank::OpenBankCustom(Tab tab)
{
    // The tab's number is used as an index, so the toggles in `tabsGroup` must stand in the order
    // of `Tab`.
    tabsGroup->SetSelectedIndex(static_cast<int>(tab));
}

void Bank::SetNeededBankLot(PriceCurrency currency, const std::string& productId)
{
    const bool silver = currency == PriceCurrency::Silver;
    if (!silver && currency != PriceCurrency::Gold)
        return;
    // The button itself is not pressed; its presence only decides whether the tab is switched.
    if (const Ref<Touchable> button = silver ? silverMenuBtn : goldMenuBtn)
        OpenBankCustom(silver ? Tab::Silver : Tab::Gold);
    const Ref<ScrollArea> area = silver ? silverScrollArea : goldScrollArea;
    if (const Ref<SceneObject> lot = area->Content()->Find(productId))
        NeededBankLotToView(lot, area);
}

// Scrolls from the start in steps of 0.01 until the lot's world x is at most 960. The position is
// read anew after each step, and the loop gives up at the end of the row, where a lot may still
// lie further right.
void Bank::NeededBankLotToView(const Ref<SceneObject>& lot, const Ref<ScrollArea>& scrollArea) const
{
    scrollArea->SetValue(0);
    while (lot->Position().x > FAR_RIGHT) {
        if (scrollArea->Value() >= 1)
            return;
        scrollArea->SetValue(std::min(1.0f, scrollArea->Value() + SCROLL_STEP));
    }
}

void Bank::SetBankLotsOfGivenCurrency(PriceCurrency currency)
{
    const auto* records = BankData::pricesSortedByCurrency.Find(currency);
    if (!records)
        return;
    // Runs `Init` again on lots that exist, which is how `OnLanguageChange` refreshes them.
    for (const std::shared_ptr<BankItemPrice>& record : *records)
        if (record->bankLot)
            record->bankLot->Init();
}

void Bank::OnLanguageChange()
{
    ShowAdsFree();
    SetBankLotsOfGivenCurrency(PriceCurrency::Silver);
    SetBankLotsOfGivenCurrency(PriceCurrency::Gold);
}

bool Bank::IsSwiping() const
{
    const auto swiping = [](const Ref<ScrollArea>& area) { return area && area->IsSwiping(); };
    return swiping(goldScrollArea) || swiping(silverScrollArea) || swiping(kitsScrollArea);
}

void Bank::OnBankModeChanged(Ref<ToggleGroup> group)
{
    // With nothing selected this is -1, which hides the pages.
    const int selected = group->SelectedIndex();
    silverPage->SetActive(selected == static_cast<int>(Tab::Silver));
    goldPage->SetActive(selected == static_cast<int>(Tab::Gold));
    SetActive(kitsPage, selected == static_cast<int>(Tab::Kits));
    // This tab has no page here; it leads to the hangar's own shop.
    if (selected == static_cast<int>(Tab::Vip))
        if (const Ref<HangarController> hangar = HangarController::Instance())
            hangar->NavigateToVipShop(false);
}

void Bank::OnItemPurchaseClick(Ref<Touchable> clicked)
{
    // A touch that is scrolling a row must not buy the lot under it.
    if (IsSwiping())
        return;
    // Copied, as the callback below uses it after this method has returned.
    const std::string productId = clicked->Object().Name();
    if (splash)
        splash->SetActiveWaitingIndicator(true, Ref(&clicked->Object()));
    const Ref<IapManager> iap = IapManager::Instance();
    if (!iap)
        return;
    iap->BuyProductId(productId, {this, [this, productId] {
                                      if (productId.find("_kit") != std::string::npos)
                                          broker->Publish(StarterKitBoughtMessage{productId});
                                      if (splash)
                                          splash->SetActiveWaitingIndicator(false);
                                      OnKitBought(productId);
                                  }});
}

void Bank::CheckFlashSale()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const Value sale = profile ? profile->flashSale : Value();
    flashSaleUnibillId = sale["id"].TextOr("");
    // Stored before the early returns below, so a countdown that is already running follows a
    // changed end time from its next frame.
    flashSaleEndtime = sale["lifetimeEnd"].DoubleOr(0);

    const std::shared_ptr<BankItemPrice>* record = BankData::prices.Find(flashSaleUnibillId);
    if (!record) {
        if (!flashSaleUnibillId.empty())
            Log::Error(Format("The flash sale of '{0}' is no lot of the bank", flashSaleUnibillId));
        return;
    }
    const Ref<BankLot> source = (*record)->bankLot;
    if (!source || !bankLotFlashSalePrefab)
        return;
    // The row is chosen from the id's text: one containing "silver" goes there, any other to gold.
    const bool silver = flashSaleUnibillId.find("silver") != std::string::npos;
    std::vector<Ref<SceneObject>>& frames = silver ? silverPanelTransforms : goldPanelTransforms;
    const Ref<ScrollArea> area = silver ? silverScrollArea : goldScrollArea;
    // One sale lot at a time; the flag is cleared when its countdown ends.
    if (flashSaleEndtime <= GameData::CorrectedCurrentTimeStamp() || saleLotIsInitialized)
        return;

    const Ref<SceneObject> frame = bankLotFlashSalePrefab->Copy({.parent = area->Content()});
    const Ref<BankLot> copy = frame ? frame->Get<BankLot>() : nullptr;
    if (!copy)
        return;
    frame->SetName(flashSaleUnibillId);
    copy->UnibillerItemId = flashSaleUnibillId;
    copy->Init();
    copy->Copy(*source);
    // Put in front, so the layout gives it the first slot.
    frames.insert(frames.begin(), frame);
    copy->ActivateEffects();
    // Set before the countdown starts, because the countdown clears it at its end.
    saleLotIsInitialized = true;
    FlashSaleCountdown(copy, silver);

    MoveIntoContent(frames, area);
    FramesReposition(frames, area);
}

Routine Bank::FlashSaleCountdown(Ref<BankLot> copy, bool silver)
{
    std::vector<Ref<SceneObject>>& frames = silver ? silverPanelTransforms : goldPanelTransforms;
    const Ref<ScrollArea> area = silver ? silverScrollArea : goldScrollArea;
    while (copy) {
        // Cutting off the fraction delays removal: half a second past the end still gives 0, and
        // only a full second past gives -1.
        const auto remaining =
            static_cast<std::int64_t>(std::trunc(flashSaleEndtime - GameData::CorrectedCurrentTimeStamp()));
        if (remaining < 0) {
            // Taken out of the row before the layout, so the other lots close the gap at once.
            std::erase(frames, Ref(&copy->Object()));
            MoveIntoContent(frames, area);
            FramesReposition(frames, area);
            // Destruction waits for the end of the frame, so the timer may still be written.
            copy->Object().Destroy();
        }
        copy->SetTimerValue(Clock::GetTimerString(std::max<std::int64_t>(remaining, 0), false, false));
        co_await NextFrame();
    }
    // Reached once the lot is gone, whether it expired or was destroyed elsewhere; a later check
    // may then show a new sale.
    saleLotIsInitialized = false;
}
