// The unit shop's requests. The server's answer changes the profile before anything here goes on.

#include "game/bank/offers/DecalOffersController.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/services/analytics/AnalyticsEventParameters.h"
#include "game/services/analytics/FirebaseAnalyticsWrapper.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/SignalManager.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/units/kits/HangarWeaponsHolder.h"

#include <optional>

namespace {

// Used for a completed purchase and for one the player cannot afford, so the two events differ
// only in their action. The value sent is the player's level at the moment of the call, not a
// price.
void LogBuying(AnalyticsEnums::Action action, int unitId)
{
    FirebaseAnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                           .SetCategory(AnalyticsEnums::Category::VehicleBuying)
                                           .SetAction(action)
                                           .SetLabel(AnalyticsEnums::Subject::VehicleID, std::to_string(unitId))
                                           .SetValue(ProfileInfo::Instance()->Level()));
}

// The flag lives in the HangarController and is shared by the three requests below. While it is
// set, OnBuyClick returns at once, so a second tap cannot send another purchase before the first
// is answered.
void SetWaiting(bool waiting)
{
    HangarController::Instance()->isWaitingForSaving = waiting;
}

} // namespace

// Leads to one of four outcomes, tested in this order: the VIP shop, a logged warning, the
// purchase request, or the bank.
void VehicleShop::OnBuyClick()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (hangar->isWaitingForSaving || !Shop::VehicleInView)
        return;

    // The box follows a tapped cell only when its model stands, so it is the unit that is asked about its terms.
    ShowVehiclePrice();
    const Ref<HangarBuyingBox> box = MenuController::CurrentActionBox();
    const std::shared_ptr<UserVehicle> unit = Shop::VehicleInView;
    // Copied now because the purchase callback runs after the server's answer, when another unit
    // may be in view.
    const int id = unit->Info()->id;
    if (!box || !box->Object().IsActiveSelf())
        return;

    // A box that shows no price has nothing to pay, and the bank would be no answer to it.
    const std::optional<::Price> price = box->Price();
    // This test comes before the price checks, so a player without VIP is sent to the VIP shop for
    // a VIP product even if he has enough money.
    if (box->IsProductVip() && !profileInfo->IsPlayerVIP()) {
        hangar->NavigateToVipShop(true);
        SelectVehicle(Selectors.At(id)->toggle, nullptr, true, false);
    } else if (!price) {
        Logger::Warning(fmt::format("[VehicleShop] The box for unit {} shows no price", id), this);
    } else if (profileInfo->CanBuy(*price)) {
        BuyVehicle(unit, {this, [this, id](const Http::Response&, bool bought) {
                              if (bought)
                                  FinishPurchase(id);
                          }});
    } else {
        // The bank opens on the tab of the currency in which the unit is priced.
        MenuController::Instance()->GoToBank(Bank::CurrencyToTab(unit->Info()->price.currency), true, true);
        LogBuying(AnalyticsEnums::Action::NotEnoughMoney, id);
    }
}

// Only sends the request. What follows a purchase, such as FinishPurchase, is left to the callback
// of whoever calls.
void VehicleShop::BuyVehicle(const std::shared_ptr<UserVehicle>& unit, FinishCallback finished)
{
    RequestPurchase(unit->Info()->id, std::move(finished));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned,
// and a reference to a caller's local could dangle by then.
Task<> VehicleShop::RequestPurchase(int id, FinishCallback finished)
{
    SetWaiting(true);
    BuyingBox()->SetButtonActivated(false);
    const Http::Response answer = co_await Http::Ask("/shop/buyTank", WebForm().Add("tankId", id));

    const bool bought = !answer.HaveErrors();
    // The signal goes out while the waiting flag is still set and before the callback runs, so its
    // listeners hear of the purchase ahead of FinishPurchase.
    if (bought)
        SignalManager::Bus()->TryFire(VehicleBoughtSignal{{id}});
    // The flag and the button are restored for a refused purchase too, and before the callback, so
    // that the callback does not find the shop still waiting.
    SetWaiting(false);
    BuyingBox()->SetButtonActivated(true);
    // The callback may be empty. It is also called after a failure, with bought as false, so it
    // has to check that argument.
    if (finished)
        finished(answer, bought);
}

void VehicleShop::FinishPurchase(int id)
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Buying});
    MenuController::SetActiveDoubleExpText(Shop::VehicleInView->Info()->id);
    // The strip may hold no cell for this id; the remaining steps do not depend on one.
    if (const Ref<VehicleShopItemCell> cell = Selectors.GetOr(id)) {
        cell->sprDoubleExp->SetActive(true);
        cell->RefreshPriceTag();
    }
    // The player may have left the shop while the request was running, and then the price box is
    // not refreshed.
    if (IsInShop())
        ShowVehiclePrice();

    // Published after the cell has been refreshed, so subscribers that look at it find the new
    // state.
    broker->Publish(UnitBoughtMessage{id});
    if (const Ref<VehicleOffersController> offers = VehicleOffersController::Instance())
        offers->SubscribeOnTickSaleSticker();
    LogBuying(AnalyticsEnums::Action::Bought, id);
    if (const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance())
        weapons->ForceUpdateIK();
}

void VehicleShop::InstallVehicle()
{
    InstallVehicle(Shop::VehicleInView->Info()->id);
}

// The event and the sound go out before the request, so the player gets a response at once, even
// if the server then refuses.
void VehicleShop::InstallVehicle(int id)
{
    Dispatcher::Send(EventId::WeaponWeared, EventInfo_B(true));
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::SoldierInstall});
    RequestInstallation(id);
}

// The button is switched off and the waiting flag set until the answer arrives. Both are restored
// before the error check, so a refusal does not leave the shop locked. The offers are refreshed on
// either outcome, while the selection, the stand and the message change only on success.
Task<> VehicleShop::RequestInstallation(int id)
{
    InstallBoxUpDown()->SetActivated(false);
    SetWaiting(true);
    const Http::Response answer = co_await Http::Ask("/shop/installTank", WebForm().Add("tankId", id));
    // Another unit owns other camouflages and weapons, so their offers look again.
    if (const Ref<PatternOffersController> patterns = PatternOffersController::Instance())
        patterns->RefreshOffers();
    if (const Ref<DecalOffersController> weapons = DecalOffersController::Instance())
        weapons->RefreshOffers();
    InstallBoxUpDown()->SetActivated(true);
    SetWaiting(false);
    if (answer.HaveErrors())
        co_return;

    // The player may have tapped another cell meanwhile, and the strip must agree with the stand.
    const int installedId = Shop::CurrentVehicleId();
    if (const Ref<VehicleShopItemCell> cell = Selectors.GetOr(installedId))
        SelectToggle(cell->toggle, false);
    ShowVehicle(installedId, true, false, false);
    // Sent once the unit has been put on show, so subscribers act after ShowVehicle has been
    // called.
    broker->Publish(UnitInstalledMessage{installedId});
    if (const Ref<ModuleShop> armory = ModuleShop::Instance())
        armory->CheckIfModuleUpgradePossible();
}

void VehicleShop::GetFirstGun()
{
    RequestFirstGun(Shop::VehicleInView->Info()->id);
}

// Asks for the default decal of the given unit through the ordinary decal purchase. The waiting
// flag is held until the answer has been handled, so OnBuyClick ignores taps in the meantime.
Task<> VehicleShop::RequestFirstGun(int id)
{
    SetWaiting(true);
    const Http::Response answer = co_await Http::Ask(
        "/shop/buyDecal", WebForm().Add("tankId", id).Add("decalId", VehicleUpgrades::DEFAULT_DECAL));
    if (answer.HaveErrors() && DecalShop::Instance())
        DecalShop::Instance()->SelectBodyKit(VehicleUpgrades::DEFAULT_DECAL);
    SetWaiting(false);
}
