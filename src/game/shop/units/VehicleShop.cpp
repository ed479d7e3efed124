/*
 * Runs the shop page on which units are selected and shown. Selecting a cell blocks the others,
 * switches the toggle and starts a show, which empties the stand, brings up the new model and
 * fills the bars and the price; a second task frees the cells again. Both tasks run on after the
 * call that began them, and a newer selection or show cancels the older one through its own cancel
 * source. The unit in view and the current unit are shared with the rest of the shop, and closing
 * the page goes back to the current one.
 */
#include "game/shop/units/VehicleShop.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ToggleButton.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/KitsDetails.h"
#include "game/bank/kits/KitsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/GUIController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/MenuController.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesSwitcher.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/shop/units/SoldierGuard.h"
#include "game/shop/units/VehicleComparison.h"
#include "game/shop/units/VehiclePool.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/kits/HangarWeaponsHolder.h"

#include <utility>

REGISTER_COMPONENT(VehicleShop);

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 4096;
constexpr float LONGEST_SELECTION_BLOCK = 0.1f;
constexpr float EMPTY_STAND_SECONDS = 0.05f;

bool IsFirstVisitOnIos()
{
    return HangarController::FirstEnter() && Device::Platform() == DevicePlatform::IPhone;
}

/// 12 for "btnVehicle_12", and 0 without a number.
int IdInName(const std::string& name)
{
    // Without an underscore `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is
    // parsed.
    return Text::ParseInt(name.substr(name.rfind('_') + 1)).value_or(0);
}

bool IsOnStand(int id)
{
    // The model must also be active: a unit in view whose model is switched off has to be shown
    // again.
    const Ref<HangarVehicle> model = SoldierGuard::ModelInView();
    return model && Shop::VehicleInView->Info()->id == id && model->Object().IsActiveSelf();
}

/// These pages use the same bars and action boxes.
bool IsOtherShopOpen()
{
    const std::string page = GUIPager::ActivePageName();
    return page == HangarPages::ARMORY || page == HangarPages::PATTERN_SHOP || page == HangarPages::DECAL_SHOP;
}

void PutWeaponAway()
{
    if (const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance())
        weapons->DeactivateWeapon();
}

} // namespace

void VehicleShop::Describe(Fields& field)
{
    ShopPage::Describe(field);
    field.Method(BIND(OnVehicleSelect));
    field.Method(BIND(GetFirstGun));
}

ShopPageBase::ItemList VehicleShop::ShopItems() const
{
    // Hands over the whole catalogue, hidden units included; the choice of what gets a cell is
    // made in `UnitsToShow`.
    return {VehiclePool::Items().begin(), VehiclePool::Items().end()};
}

void VehicleShop::OnWake()
{
    // A reading below 1 does not count as low memory. 3072 and 4096 do, and 6144 does not.
    isLowMemoryDevice = Device::MemoryMegabytes() >= 1 && Device::MemoryMegabytes() <= LOW_MEMORY_MEGABYTES;
    // The static fill routines reach the page through this, so they have to wait or return until
    // it is set.
    instance = this;
}

// The tasks use members of the page, so they are told to stop when it goes.
void VehicleShop::OnDestroy()
{
    loading.Cancel();
    selection.Cancel();
    switchSoldier.Cancel();
}

void VehicleShop::OnEnable()
{
    if (!GUIPager::HasInstance())
        return;

    // Closing the page cancels the task that would have freed the cells, so they may still be
    // blocked from last time.
    EnableAllSelection();
    if (IsFirstVisitOnIos())
        guard.EnsureCurrentWeaponLoadedAsync();
    GUIController::ListenButtonClick("btnBuy", BIND(OnBuyClick));
    GUIController::ListenButtonClick("btnInstall", BIND(OnInstallClick));
    GUIController::ListenButtonClick("btnBaseKitDetails", BIND(OnBaseKitDetails));
    ShopPage::OnEnable();

    if (!Selectors.empty()) {
        // Leaving puts the current unit back in view; coming back from the page that covered the shop (the bank
        // that a kit or a price sent him to) shows the unit that he was looking at.
        const int left = std::exchange(unitLeftInView, 0);
        // The unit that was left wins only on the way back and only if it still has a cell. Having
        // left with unit 7 in view and unit 3 as the current one, a return shows 7, while a fresh
        // visit shows 3. With nothing in view the first cell is taken.
        const int id = GUIPager::IsGoingBack() && Selectors.GetOr(left) ? left
                       : Shop::VehicleInView                            ? Shop::VehicleInView->Info()->id
                                                                        : Selectors.begin()->first;
        // A cell without a user unit passes a null model, and SelectVehicle then reads the id from
        // the name of the toggle.
        if (const Ref<VehicleShopItemCell> cell = Selectors.GetOr(id))
            SelectVehicle(cell->toggle, cell->UserVehicle() ? cell->UserVehicle()->HangarVehicle() : nullptr, true,
                          false);
    }
    broker->Publish(UnitShopFilledMessage{});
}

void VehicleShop::OnBaseKitDetails()
{
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (!kits || !Shop::VehicleInView)
        return;
    if (const std::shared_ptr<BaseKitModel> kit = kits->BaseKitOfUnit(Shop::VehicleInView->Info()->id))
        KitsDetails::Show(kit);
}

void VehicleShop::OnDisable()
{
    selection.Cancel();
    // What follows reaches for other objects of the scene, so it is skipped while scenes are being
    // unloaded.
    if (!GUIPager::HasInstance() || Scenes::IsUnloading())
        return;

    if (Shop::CurrentVehicle && IsFirstVisitOnIos())
        RememberWeapon();
    // Mirrors the listeners added in OnEnable; a button added there has to be removed here, or its
    // clicks still reach the closed page.
    GUIController::RemoveButtonClickListener("btnBuy", BIND(OnBuyClick));
    GUIController::RemoveButtonClickListener("btnInstall", BIND(OnInstallClick));
    GUIController::RemoveButtonClickListener("btnBaseKitDetails", BIND(OnBaseKitDetails));
    // Noted before the selection below, which puts the current unit in view and would overwrite
    // the answer.
    unitLeftInView = Shop::VehicleInView ? Shop::VehicleInView->Info()->id : 0;
    if (const Ref<HangarBuyingBox> box = MenuController::CurrentActionBox())
        box->SetIsProductVip(false);

    SelectVehicle(Shop::CurrentVehicleId());
    // Restarts the show and so cancels the one that SelectVehicle may have begun. With `onDisable`
    // set, the unit in view is not looked up again.
    if (!Selectors.empty())
        ShowVehicle(Shop::CurrentVehicleId(), false, false, true);
    guard.CheckForClonesInSceneAndRecover();

    Resources::FreeUnused();
    if (isLowMemoryDevice && HangarWeaponsHolder::Instance())
        HangarWeaponsHolder::Instance()->UnloadWeaponsIfNeededAsync();
}

// Needs a current unit with its upgrades. The values are static, so they can be read after the
// page has closed.
void VehicleShop::RememberWeapon()
{
    lastWeaponId = Shop::CurrentVehicle->Upgrades()->DecalId();
    needsWeaponRestore = true;
    Logger::Info(Format("[VehicleShop] Сохраняю состояние оружия: {0}", lastWeaponId));
    SoldierGuard::CleanUpSoldierClones();
}

void VehicleShop::ResetWeaponRestore()
{
    // -1 stands for no remembered weapon, as in the initial value.
    lastWeaponId = -1;
    needsWeaponRestore = false;
}

// Does nothing for an id without a cell.
void VehicleShop::SelectVehicle(int id)
{
    if (const Ref<VehicleShopItemCell> cell = Selectors.GetOr(id))
        OnVehicleSelect(cell->toggle);
}

// The steps depend on each other: cells are blocked before the show starts, and the task that
// frees them starts last. Without a model the id comes from the toggle's name.
void VehicleShop::SelectVehicle(const Ref<ToggleButton>& toggle, const Ref<HangarVehicle>& model, bool immediately,
                                bool playSound)
{
    DisableAllSelection();
    // Stops the task of the previous selection, which would otherwise free the cells too early.
    const CancelToken token = selection.Restart();
    const bool allowToPlaySound = SelectToggle(toggle, immediately);

    const int id = model ? model->Info()->id : IdInName(toggle->Object().Name());
    // The sound plays only if the caller wants it and SelectToggle allows it.
    ShowVehicle(id, true, playSound && allowToPlaySound, false);
    MenuController::SetActiveDoubleExpText(id);
    broker->Publish(UnitSelectedMessage{id});
    // Not awaited: the method returns while the cells are still blocked.
    EnableSelectionWhenLoaded(token);
}

Task<> VehicleShop::EnableSelectionWhenLoaded(CancelToken token)
{
    const auto isModelLoaded = [] {
        const Ref<HangarVehiclesSwitcher> switcher = HangarVehiclesSwitcher::Instance();
        return switcher && switcher->HangarVehicle() && switcher->IsGeometryLoaded();
    };
    // Ends when the model's geometry is loaded or after about 0.1 seconds, whichever is first.
    // With frames of 0.03 seconds that is at most four frames, as the sum then reaches 0.12.
    for (float waited = 0; waited < LONGEST_SELECTION_BLOCK && !isModelLoaded(); waited += Time::Delta())
        co_await NextFrame(token);
    // The page may have closed during the wait; OnEnable frees the cells when it opens again.
    if (Object().IsActiveInScene())
        EnableAllSelection();
}

void VehicleShop::DisableAllSelection()
{
    for (const auto& [id, cell] : Selectors) {
        if (cell)
            cell->DisableSelection();
    }
}

void VehicleShop::EnableAllSelection()
{
    for (const auto& [id, cell] : Selectors) {
        if (cell)
            cell->EnableSelection();
    }
    // The cells are free, so a task still waiting to free them has nothing left to do. When that
    // very task makes the call, it is already past its last wait.
    selection.Cancel();
}

// Starts the show and returns without waiting for its end.
void VehicleShop::ShowVehicle(int id, bool showPrice, bool playSound, bool onDisable)
{
    ShowVehicleAsync(id, showPrice, playSound, onDisable);
}

Task<> VehicleShop::ShowVehicleAsync(int id, bool showPrice, bool playSound, bool onDisable)
{
    SoldierGuard::CleanUpSoldierClones();
    // Cancels the earlier show before the stand is cleared, so that the old one does not go on to
    // bring up its model.
    const CancelToken token = switchSoldier.Restart();
    SoldierGuard::ClearStand();
    // 0 stands for no unit, and the stand is left cleared.
    if (id == 0)
        co_return co_await guard.CheckForClonesInSceneAndRecover();

    // The unit already stands there, so its bars and price are refreshed and the model stays as it
    // is.
    if (IsOnStand(id)) {
        FillParameters();
        if (showPrice)
            ShowVehiclePrice();
        co_return;
    }

    DeactivateAllHangarVehicles();
    // By now the old model is off, so an id without a cell leaves the stand empty and the unit in
    // view unchanged.
    if (!Selectors.GetOr(id))
        co_return Logger::Error(Format("Техника с ID {0} не найдена в Selectors", id));
    if (playSound)
        broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::SoldierSelect});
    if (!onDisable)
        Shop::VehicleInView = Shop::TryGetVehicle(id);
    PutWeaponAway();

    // A newer show cancels the token during this pause. If a second unit is chosen within 0.05
    // seconds, the first one's model is not switched on at all.
    co_await Seconds(EMPTY_STAND_SECONDS, token);
    if (const Ref<HangarVehicle> model = SoldierGuard::ModelInView()) {
        model->Object().SetActive(true);
        if (!SoldierGuard::IsOnStand(*model))
            Logger::Warning("[VehicleShop] Солдат не встал на подиум: " + model->Object().Name());
        SoldierGuard::KeepOneOnStand();
        // A unit that is still to come is shown without waiting for a weapon.
        if (!model->Info()->isComingSoon)
            co_await guard.WaitForWeaponReadyAsync(token);
    }
    // A newer show may have taken over during the wait for the weapon, and the bars are then its
    // business.
    token.ThrowIfCancelled();
    FillParameters();
    co_await guard.CheckForClonesInSceneAndRecover();
}

// Shows a unit at once, without pause, sound, bars or price, and without cancelling a show in
// progress. Being static, it also serves the fills, which run while the page may be closed.
void VehicleShop::ForcedShowVehicle(int id)
{
    if (id == 0 || IsOnStand(id))
        return;
    DeactivateAllHangarVehicles();
    if (!Selectors.GetOr(id))
        return;

    PutWeaponAway();
    Shop::VehicleInView = Shop::TryGetVehicle(id);
    if (const Ref<HangarVehicle> model = SoldierGuard::ModelInView())
        model->Object().SetActive(true);
    SoldierGuard::KeepOneOnStand();
}

// Finds the models through the cells, so it has to run before the cells are cleared, and it leaves
// alone a unit that has no cell.
void VehicleShop::DeactivateAllHangarVehicles()
{
    if (Selectors.empty())
        return Logger::Warning("[VehicleShop] DeactivateAllHangarVehicles: Selectors is null!");

    for (const auto& [id, cell] : Selectors) {
        // A cell without a user unit is passed over in silence, while a user unit without a model
        // is logged.
        if (!cell || !cell->UserVehicle())
            continue;
        if (const Ref<HangarVehicle> model = cell->UserVehicle()->HangarVehicle())
            model->Object().SetActive(false);
        else
            Logger::Warning(
                Format("[VehicleShop] DeactivateAllHangarVehicles: HangarVehicle is null for UserVehicle {0}", id));
    }
}

void VehicleShop::FillParameters()
{
    // A show can end after the player has gone on, as when an installation is answered late.
    if (IsOtherShopOpen())
        return;

    try {
        // A refused comparison also skips the price. An exception does not: it is logged, and the
        // price is still shown.
        if (!VehicleComparison::FillBars(calculator))
            return;
    } catch (const std::exception& error) {
        Logger::Error(std::string("[VehicleShop] FillParameters: Error during parameter filling: ") + error.what());
    }

    try {
        ShowVehiclePrice();
    } catch (const std::exception& error) {
        Logger::Error(std::string("[VehicleShop] FillParameters: Error showing vehicle price: ") + error.what());
    }
}

void VehicleShop::ShowVehiclePrice()
{
    MenuController::ShowVehiclePrice();
}
