// Keeps the stand free of the copies that interrupted loads leave behind, and sees that its soldier is shown and armed.

#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/controller/HangarLog.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/hangar/models/HangarVehiclesSwitcher.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleShop.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"

namespace {

constexpr float PAUSE = 0.1f;
// With a PAUSE after each failed check, 50 checks give a weapon about 5 seconds (50 × 0.1) before
// the wait gives up.
constexpr int WEAPON_CHECKS = 50;

// A missing root yields an empty list, so callers simply loop over nothing. The list is returned
// by value, which lets DestroyCopies remove children while it walks its own list of them.
std::vector<Ref<SceneObject>> SoldiersAndCopies()
{
    const Ref<SceneObject> root = HangarVehiclesHolder::FindSoldiersRoot();
    return root ? root->Children() : std::vector<Ref<SceneObject>>();
}

/// Tells whether there were any.
bool DestroyCopies(std::string_view warning)
{
    bool found = false;
    for (const Ref<SceneObject>& child : SoldiersAndCopies()) {
        if (child && child->Name().find("(Clone)") != std::string::npos) {
            // The name goes into the log before DestroyNow, while the object still has one to
            // read.
            HangarLog::Warning(std::string(warning) + child->Name());
            child->DestroyNow();
            found = true;
        }
    }
    return found;
}

// Null both when no vehicle is current and when the current one has no object on the stand. Each
// call looks it up afresh, so the answer can change across a co_await.
Ref<HangarVehicle> CurrentSlot()
{
    return Shop::CurrentVehicle ? Shop::CurrentVehicle->HangarVehicle() : nullptr;
}

bool AreWeaponsReady()
{
    return HangarWeaponsHolder::Instance() && HangarWeaponsHolder::Instance()->IsReady();
}

} // namespace

void HangarController::CleanUpAllSoldierClones()
{
    DestroyCopies("Destroying clone: ");
}

void HangarController::DeactivateAllSoldiers()
{
    for (const Ref<SceneObject>& child : SoldiersAndCopies())
        child->SetActive(false);
}

// Switches on one soldier without hiding the others. An unknown id, a missing holder or a soldier
// whose own flag is already on leaves everything as it is, with nothing logged.
void HangarController::EnsureSoldierActiveById(int id)
{
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    const Ref<HangarVehicle> slot = holder ? holder->GetByIdOrDefault(id) : nullptr;
    if (!slot || slot->Object().IsActiveSelf())
        return;

    slot->Object().SetActive(true);
    Logger::Warning(fmt::format("[PackPurchase] Не было активного солдата с id {}, включил вручную: {}", id,
                                slot->Object().Name()));
}

Task<> HangarController::CheckForClonesAndRecover()
{
    // Recovery is tied to an actual removal: when no copy was found, this returns at once, without
    // the pause and without checking that a soldier is visible.
    if (!DestroyCopies("Found and destroying clone: "))
        co_return;

    co_await Seconds(PAUSE);
    // A child counts as a shown soldier only if its own flag is on and it carries a HangarVehicle,
    // so some other active object under the root does not hide the fact that the stand is empty.
    const bool anyShown = std::ranges::any_of(SoldiersAndCopies(), [](const Ref<SceneObject>& child) {
        return child->IsActiveSelf() && child->Get<HangarVehicle>();
    });
    if (!anyShown && CurrentSlot()) {
        HangarLog::Warning("No active soldiers, reactivating current");
        CurrentSlot()->Object().SetActive(true);
    }
}

Task<> HangarController::WaitForWeaponFullyLoaded(Ref<SceneObject> soldier)
{
    for (int attempt = 0; attempt < WEAPON_CHECKS; ++attempt) {
        // The kit is searched for again on each round, because it may be attached only after the
        // wait has begun. Running out of rounds is logged and not thrown, so the caller carries on
        // either way.
        if (const Ref<WeaponKit> kit = soldier->GetInChildren<WeaponKit>(); kit && kit->IsWeaponParametersSet())
            co_return HangarLog::Info("Weapon fully loaded");
        co_await Seconds(PAUSE);
    }
    HangarLog::Warning("Weapon loading timeout");
}

Task<> HangarController::ArmSoldier(int weaponId, Ref<HangarVehicle> slot)
{
    HangarWeaponsHolder::Instance()->SetActiveWeaponById(weaponId, slot);
    // Only a slot that is a whole battle unit binds its weapon.
    if (slot->Object().Get<SoldierController>())
        co_await WaitForWeaponFullyLoaded(&slot->Object());
}

Task<> HangarController::InitializeCurrentSoldierWeaponAsync()
{
    try {
        HangarLog::Info("InitializeCurrentSoldierWeaponAsync: First launch weapon init for iOS");
        CleanUpAllSoldierClones();
        co_await Until(AreWeaponsReady);
        co_await Until([] { return bool(CurrentSlot()); });

        const Ref<HangarVehicle> slot = CurrentSlot();
        // IsActiveInScene also takes the parents into account, unlike IsActiveSelf. Everything is
        // hidden before the slot is switched on, so that two soldiers never stand there together.
        if (!slot->Object().IsActiveInScene()) {
            DeactivateAllSoldiers();
            slot->Object().SetActive(true);
        }
        co_await Seconds(PAUSE);
        co_await CheckForClonesAndRecover();

        const std::shared_ptr<VehicleUpgrades> record = Shop::CurrentVehicle->Upgrades();
        // A vehicle without an upgrade record still gets a weapon, the one with the default id.
        const int weaponId = record ? record->DecalId() : VehicleUpgrades::DEFAULT_DECAL;
        HangarLog::Info(fmt::format("Initializing weapon {} for first launch", weaponId));
        co_await ArmSoldier(weaponId, slot);
        co_await CheckForClonesAndRecover();
        HangarLog::Info("First launch weapon initialization completed");
    } catch (const std::exception& error) {
        // The error ends here, so that RealStart_Async, which awaits this task, can finish the
        // start-up even when arming fails.
        HangarLog::Error(fmt::format("First launch weapon init error: {}", error.what()));
    }
}

Task<> HangarController::RestoreWeaponAfterShopExit()
{
    const int weaponId = VehicleShop::LastWeaponId();
    // An id of 0 or less means that there is no weapon to restore.
    if (weaponId <= 0)
        co_return;

    try {
        HangarLog::Info(fmt::format("Restoring weapon {} after shop exit", weaponId));
        CleanUpAllSoldierClones();
        co_await Seconds(2 * PAUSE);
        // This second look, 0.2 seconds after the first cleaning, catches copies that appeared in
        // the meantime, and brings the current soldier back if removing them left nobody shown.
        co_await CheckForClonesAndRecover();
        if (CurrentSlot())
            co_await ArmSoldier(weaponId, CurrentSlot());
        // Reached even if there was no current slot to arm, but skipped when a step above throws.
        VehicleShop::ResetWeaponRestore();
    } catch (const std::exception& error) {
        HangarLog::Error(fmt::format("RestoreWeaponAfterShopExit error: {}", error.what()));
    }
}

Task<> HangarController::InitHangarAndGiveWeaponAsync(int weaponId)
{
    // The slot comes from the switcher here, not from the shop, so the wait covers the switcher's
    // vehicle and geometry as well as the weapons. All of it must hold at the same moment, since
    // the line after the wait uses both instances unchecked.
    co_await Until([] {
        const Ref<HangarVehiclesSwitcher> loader = HangarVehiclesSwitcher::Instance();
        return Instance() && Instance()->IsInitialized() && loader && loader->HangarVehicle() &&
               loader->IsGeometryLoaded() && AreWeaponsReady();
    });
    HangarWeaponsHolder::Instance()->SetActiveWeaponById(weaponId, HangarVehiclesSwitcher::Instance()->HangarVehicle());
}
