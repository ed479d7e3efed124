/*
 * Runs a page where the current unit rents items by the hour. Choosing a cell, by a click, by id
 * or as the page opens, leads to SelectBodykit, which reads the id from the toggle, refreshes the
 * offer, tries the item on and picks its action box. While the page is open, timer ticks keep the
 * countdown and the box up to date. Rent and install requests go through Send, whose answer first
 * redraws the page and then reaches the caller's callback. These steps share the id in view, so it
 * must be set before they run.
 */
#include "game/customisation/shops/BodyKitShop.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ToggleButton.h"
#include "game/bank/offers/DecalOffersController.h"
#include "game/bank/offers/PatternOffer.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/ParameterPreview.h"
#include "game/customisation/Purchase.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Bodykit.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/hangar/GUIController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/boxes/HangarRentingBox.h"
#include "game/shop/boxes/HangarSaleRentBox.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/parameters/UnitParameterCalculator.h"

namespace {

using Sound = PlaySoundMessage::ButtonSounds;

// The id to fall back on when the item in view has no cell.
constexpr int FIRST_ITEM = 1;
// About 1157 days (100,000,000 / 86,400), shown for the default decal, which has no rent to count
// down.
constexpr int ENDLESS_RENT_SECONDS = 100'000'000;

// 50 checks, 0.1 s apart, give the components about 5 seconds. A warning comes at checks 0, 10,
// 20, 30 and 40, so about once a second.
constexpr int COMPONENT_CHECKS = 50;
constexpr int CHECKS_PER_WARNING = 10;
constexpr float CHECK_INTERVAL = 0.1f;

} // namespace

void BodyKitShop::Describe(Fields& field)
{
    ShopPage::Describe(field);
    // OnToggleMethodName refers to this handler by the text "OnBodykitSelect", so the two must
    // change together.
    field.Method(BIND(OnBodykitSelect));
}

void BodyKitShop::AfterConstructHandler()
{
    // The first shop to be constructed keeps the place. The derived shops hold an `instance` of
    // their own, which hides this one.
    if (!instance)
        instance = this;
}

std::shared_ptr<Bodykit> BodyKitShop::ItemOfCell(int id)
{
    const Ref<BodykitShopItemCell> cell = Selectors.GetOr(id);
    return cell ? cell->GetItem<Bodykit>() : nullptr;
}

std::string BodyKitShop::MissingComponents(const Ref<BodykitShopItemCell>& cellPrefab)
{
    std::vector<std::string> missing;
    if (!instance)
        missing.emplace_back("BodyKitShop.Instance");
    if (!cellPrefab)
        missing.emplace_back("bodykitShopItemCellPrefab");
    return Text::Join(missing, ", ");
}

// Both parameters are taken by value because the coroutine can suspend: callers pass a temporary
// list, and a reference to it would dangle after the first wait.
Task<> BodyKitShop::FillCells_Async(ItemList items, Ref<BodykitShopItemCell> cellPrefab)
{
    for (int check = 0; !MissingComponents(cellPrefab).empty();) {
        if (check % CHECKS_PER_WARNING == 0)
            Logger::Warning("[BodyKitShop] Ожидание компонентов: " + MissingComponents(cellPrefab));
        co_await Seconds(CHECK_INTERVAL);
        // Giving up happens before the old cells are cleared, so a failed wait leaves the earlier
        // selectors as they were.
        if (++check == COMPONENT_CHECKS) {
            Log::Error("[BodyKitShop] Не удалось дождаться инициализации компонентов!");
            co_return;
        }
    }

    LogDuplicateIds(items);
    Selectors.clear();
    ShopItemCell::ResetCellOffset();
    for (const std::shared_ptr<IShopItemData>& item : items) {
        // A hidden item still gets a cell if the unit owns it, so that the player can go back to
        // it.
        if (item->IsHidden() && !IsOwned(item->Id()))
            continue;
        const Ref<BodykitShopItemCell> cell = cellPrefab->Object().Copy()->Get<BodykitShopItemCell>();
        cell->Set(item);
        Selectors.Set(item->Id(), cell);
    }
    UpdateKitsShopSelectorStickers();
}

void BodyKitShop::FillPanel()
{
    ShopPage::FillPanel();
    if (bodykitInViewId == 0)
        return;

    // The item in view may have lost its cell, for example when it is hidden and its rent has run
    // out. If the first item has no cell either, nothing is selected.
    if (!Selectors.GetOr(bodykitInViewId))
        bodykitInViewId = FIRST_ITEM;
    const Ref<BodykitShopItemCell> cell = Selectors.GetOr(bodykitInViewId);
    if (!cell)
        return;

    cell->DisableItemAttentionArrow();
    if (IsInShop())
        SelectBodykit(cell->toggle, true, false);
}

// Everything added here is removed in OnDisable, under the same GUIPager check. Keep the two in
// step, or a handler would stay attached after the page closes.
void BodyKitShop::OnEnable()
{
    if (!GUIPager::HasInstance())
        return;

    GUIController::ListenButtonClick("btnRent", BIND(OnRentClick));
    GUIController::ListenButtonClick("btnResumeRenting", BIND(OnResumeRentingClick));
    HangarController::Instance()->RecalcMaxStats(ComparingMode(), TargetMode());
    FillPanel();
    HangarController::OnTimerTick += BIND(ShowRentingInfo);
    // The ticks also catch changes that happen while the player just looks: when an offer ends,
    // the next tick turns the sale box into the plain rent box.
    HangarController::OnTimerTick += BIND(UpdateActionBoxState);

    // The item viewed last comes first, then the one the unit wears, then the first cell there is.
    // Without any cells, nothing is selected.
    Ref<BodykitShopItemCell> cell = Selectors.GetOr(bodykitInViewId, Selectors.GetOr(CurrentBodykitId()));
    if (!cell && !Selectors.empty())
        cell = Selectors.begin()->second;
    if (cell)
        SelectBodykit(cell->toggle, true, false);
    MenuController::ShowUserInfo();
}

void BodyKitShop::OnDisable()
{
    if (!GUIPager::HasInstance())
        return;

    GUIController::RemoveButtonClickListener("btnRent", BIND(OnRentClick));
    GUIController::RemoveButtonClickListener("btnResumeRenting", BIND(OnResumeRentingClick));
    HangarController::OnTimerTick -= BIND(ShowRentingInfo);
    HangarController::OnTimerTick -= BIND(UpdateActionBoxState);
    // An item that was only tried on must not stay on the model, so the worn one is put back. The
    // id in view is kept for the next opening.
    if (bodykitInViewId != CurrentBodykitId())
        EndBodykitTrialWith(ItemOfCell(CurrentBodykitId()));
    MenuController::ShowUserInfo();
}

// Selects from code: unlike a click on the toggle, it publishes no BodyKitSelectedMessage.
void BodyKitShop::SelectBodyKit(int id)
{
    if (const Ref<BodykitShopItemCell> cell = Selectors.GetOr(id))
        SelectBodykit(cell->toggle, false, true);
}

void BodyKitShop::OnBodykitSelect(const Ref<ToggleButton>& toggle)
{
    SelectBodykit(toggle, false, true);
    // Published after the selection, because SelectBodykit is what updates the id that the message
    // carries.
    broker->Publish(BodyKitSelectedMessage{bodykitInViewId});
}

void BodyKitShop::SelectBodykit(const Ref<ToggleButton>& toggle, bool immediately, bool playSound)
{
    const bool isAnother = SelectToggle(toggle, immediately);
    const std::string& name = toggle->Object().Name();
    // The id is whatever follows the last underscore: a toggle named "Cell_12" gives 12. Without
    // an underscore, rfind returns npos, adding 1 wraps it to 0, and the whole name is parsed. A
    // name without a number gives 0, for which ShowBodykit does nothing.
    bodykitInViewId = Text::ParseInt(name.substr(name.rfind('_') + 1)).value_or(0);
    SetOfferInView();
    ShowBodykit(bodykitInViewId, playSound && isAnother, true);
}

// Does nothing for id 0 or an id without a cell, so the model, the preview and the action box stay
// as they were.
void BodyKitShop::ShowBodykit(int id, bool playSound, bool showPrice)
{
    const std::shared_ptr<Bodykit> item = id == 0 ? nullptr : ItemOfCell(id);
    if (!item)
        return;

    if (playSound)
        broker->Publish(PlaySoundMessage{Sound::DecalSelect});
    TryOnBodykit(item);

    // The calculator keeps its state between calls. The present values must be taken before the
    // gains are filled in, since the second Calculate continues the same calculation and gives the
    // values with the item.
    const UnitParameters now = calculator->NewCalculationByCurrentUnit(ActiveCrewsVM(crewsVM)).Calculate();
    if (TargetMode() == Shop::ItemType::Pattern)
        calculator->FillPatternGains(id);
    else
        calculator->FillDecalGains(id);
    ShowParameterPreview(now, calculator->Calculate());

    if (showPrice)
        ShowPrice(id);
}

void BodyKitShop::ShowPrice(int id)
{
    const std::shared_ptr<Bodykit> item = ItemOfCell(id);
    if (!item)
        return;

    // The order of the cases matters. Owning comes before the lock and the sale, so an item that
    // is already rented shows its remaining time even if it is locked or discounted now. The worn
    // item gets the Renting box, another owned one the Rented box.
    if (id == CurrentBodykitId() || IsOwned(id)) {
        MenuController::SetActionBoxType(id == CurrentBodykitId() ? ActionBoxType::Renting : ActionBoxType::Rented);
        ShowRentingInfo();
    } else if (item->LockCondition()) {
        MenuController::SetActionBoxType(ActionBoxType::Inaccessible);
        InaccessibleBoxLabel()->SetParameter(std::to_string(item->availabilityLevel));
    } else if (!CheckForSaleActionBoxes()) {
        MenuController::SetActionBoxType(ActionBoxType::Rent);
        ShowRentBox(RentBox());
    }
}

void BodyKitShop::UpdateActionBoxState()
{
    const std::shared_ptr<Bodykit> item = BodykitInView();
    // Owned and locked items keep the box that ShowPrice chose. An item on sale gets its box from
    // the last call in this condition, which is why that call must stay last.
    if (!item || IsOwned(item->id) || item->LockCondition() || CheckForSaleActionBoxes())
        return;

    // The default decal is shown as a rent with a full bar. The page is checked as well, because a
    // pattern may have the same id.
    if (item->id == VehicleUpgrades::DEFAULT_DECAL && GUIPager::ActivePageName() == DecalShop::PAGE_NAME) {
        MenuController::SetActionBoxType(ActionBoxType::Renting);
        RentingBox()->SetRemain(ENDLESS_RENT_SECONDS);
        RentingBox()->SetProgress(1);
    } else {
        MenuController::SetActionBoxType(ActionBoxType::Rent);
        ShowRentBox(RentBox());
    }
}

void BodyKitShop::SetOfferInView()
{
    // Emptied first, so that a missing controller or an offer that is no longer live leaves no old
    // discount behind.
    shopSpecialOfferInView.reset();
    const Ref<BodykitOffersController> offers =
        TargetMode() == Shop::ItemType::Pattern
            ? Ref<BodykitOffersController>(PatternOffersController::Instance().Get())
            : Ref<BodykitOffersController>(DecalOffersController::Instance().Get());
    // An ended offer keeps its view, but not its price.
    if (const Ref<PatternOffer> offer = offers ? offers->LiveOffer(bodykitInViewId) : nullptr)
        shopSpecialOfferInView = Offer{offer->Discount(), offer->DiscountPrice()};
}

// Returns whether the item in view is on sale, and if so has already switched the box and filled
// it. It looks the offer up anew on each call.
bool BodyKitShop::CheckForSaleActionBoxes()
{
    SetOfferInView();
    if (!shopSpecialOfferInView)
        return false;

    MenuController::SetActionBoxType(ActionBoxType::RentSale);
    ShowRentBox(SaleRentBox());
    return true;
}

void BodyKitShop::ShowRentBox(const Ref<HangarRentBox>& box) const
{
    if (const std::shared_ptr<Bodykit> item = BodykitInView()) {
        box->SetPrice(item->Price());
        box->SetBonusStatusText(*item);
    }
}

void BodyKitShop::ShowRentingInfo()
{
    const std::optional<PurchasedPattern> rent = GetOwned(bodykitInViewId);
    if (!rent)
        return;

    const double remaining = rent->deathTime - GameData::CurrentTimeStamp();
    // The lifetime is in hours and the remaining time in seconds. With 6 of 24 hours left, 21,600
    // / 86,400 gives a bar at 0.25.
    const auto share = static_cast<float>(remaining / (rent->lifetime * HangarRentBox::SECONDS_IN_HOUR));
    // Both boxes are filled, so the figures are right whichever of the two is on display, and also
    // after a switch between them.
    for (const Ref<HangarRentingBox>& box : {RentingBox(), Ref<HangarRentingBox>(RentedBox())}) {
        box->SetRemain(ToInt(remaining));
        box->SetProgress(share);
    }
}

void BodyKitShop::OnRentClick()
{
    const std::shared_ptr<Bodykit> item = BodykitInView();
    // Ignores the click while a save is pending, when nothing is in view, or when the unit already
    // wears the item.
    if (HangarController::Instance()->isWaitingForSaving || !item || item->id == CurrentBodykitId())
        return;

    // This comes before the price check, so a player without VIP status is led to the VIP shop
    // even if he could not pay.
    if (item->isVip && !profileInfo->IsPlayerVIP()) {
        HangarController::Instance()->NavigateToVipShop(true);
        return;
    }
    // The offer may have ended since the last tick, so it is looked up again before the price is
    // compared with what the player has.
    SetOfferInView();
    if (!Purchase::IsAffordable(shopSpecialOfferInView ? shopSpecialOfferInView->discountPrice : item->Price().value()))
        return;

    broker->Publish(PlaySoundMessage{Sound::Buying});
    // The callback holds a shared pointer to the item, which keeps it alive until the answer
    // arrives, even if the cells are rebuilt.
    BuyBodykit(Shop::RequireCurrentVehicle(), *item, {this, [this, item](const Http::Response& answer, bool success) {
                                                          if (success)
                                                              OnRentSuccess(*item);
                                                          else
                                                              Purchase::ShowRefusal(answer);
                                                      }});
}

void BodyKitShop::OnResumeRentingClick()
{
    const std::shared_ptr<Bodykit> item = BodykitInView();
    if (!item || item->id == CurrentBodykitId())
        return;

    // The rent may run out while the box still offers to resume it. The page then goes over to
    // renting, and no request is sent.
    if (!IsOwned(item->id)) {
        MenuController::SetActionBoxType(ActionBoxType::Rent);
        return;
    }
    InstallBodykit(Shop::RequireCurrentVehicle(), *item,
                   {this, [this, item](const Http::Response& answer, bool success) {
                        if (success)
                            OnInstallSuccess(*item);
                        else
                            Purchase::ShowRefusal(answer);
                    }});
}

void BodyKitShop::BuyBodykit(const UserVehicle& unit, const Bodykit& item, FinishCallback finish)
{
    Send(rentPath, RentBox(), unit, item.id, std::move(finish));
}

void BodyKitShop::InstallBodykit(const UserVehicle& unit, const Bodykit& item, FinishCallback finish)
{
    Send(installPath, RentedBox(), unit, item.id, std::move(finish));
}

void BodyKitShop::Send(const std::string& path, const Ref<HangarBuyingBox>& box, const UserVehicle& unit, int itemId,
                       FinishCallback finish)
{
    const WebForm form = WebForm().Add("tankId", unit.Info()->id).Add(bodykitFieldName, itemId);
    // The item is looked up when the request is sent, because the id in view may be another one
    // when the answer comes.
    const auto onAnswer = [this, item = ItemOfCell(itemId), finish](const Http::Response& answer, bool success) {
        if (success)
            ShowInstalled(item);
        // Called last, so that the box type set by OnInstallSuccess is not overwritten by the
        // redraw in ShowInstalled. A refusal skips the redraw but still reaches the callback.
        finish(answer, success);
    };
    Purchase::Send(path, form, box, {this, onAnswer});
}

/// By the time of the answer the player may look at another item, or be on another page.
void BodyKitShop::ShowInstalled(const std::shared_ptr<Bodykit>& item)
{
    // On the open page, the item in view is redrawn, whichever item the answer was for. Elsewhere
    // the model gets the new item only if the current unit wears it, which fails when the player
    // has changed units in the meantime.
    if (IsInShop())
        ShowBodykit(bodykitInViewId, false, true);
    else if (item && item->id == CurrentBodykitId() && !VehicleShop::Instance()->IsInShop())
        EndBodykitTrialWith(item);
}

// Derived shops extend this step and call it first, then announce the purchase. Installing an item
// that is already owned goes straight to OnInstallSuccess and announces nothing.
void BodyKitShop::OnRentSuccess(const Bodykit& item)
{
    OnInstallSuccess(item);
}

void BodyKitShop::OnInstallSuccess(const Bodykit& item)
{
    broker->Publish(PlaySoundMessage{Sound::ModuleInstall});
    // If item 5 was installed while the player looks at item 7, the box belongs to 7 and must not
    // change.
    if (IsInShop() && item.id == bodykitInViewId)
        MenuController::SetActionBoxType(ActionBoxType::Renting);
}
