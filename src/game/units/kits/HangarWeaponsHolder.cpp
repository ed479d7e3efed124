/*
 * Makes the hangar's weapon models and passes the current one between the soldier on show and the
 * shop's stand. `OnWake` starts the filling, which runs over several frames. Until it ends,
 * `SetActiveWeaponById` with a vehicle puts its work off to `OnInitializtionComplete`. During a
 * refill the current weapon may be a model that has already left `weapons`, and `GiveWeapon`
 * destroys it once it is replaced.
 */
#include "game/units/kits/HangarWeaponsHolder.h"

#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/media/archives/BundleResourceManager.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/kits/IKHangarController.h"
#include "game/units/kits/WeaponKit.h"

REGISTER_COMPONENT(HangarWeaponsHolder);

namespace {

bool IsLowMemoryDevice()
{
    constexpr int MOST_MEGABYTES = 4096;
    // A reading below 1 does not count as low memory.
    return Device::MemoryMegabytes() >= 1 && Device::MemoryMegabytes() <= MOST_MEGABYTES;
}

bool IsWeaponShopOpen()
{
    return GUIPager::ActivePageName() == HangarPages::DECAL_SHOP;
}

std::string NameOf(const Ref<WeaponKit>& weapon)
{
    return weapon ? weapon->Object().Name() : "null";
}

Ref<HangarVehicle> ModelInView()
{
    return Shop::VehicleInView ? Shop::VehicleInView->HangarVehicle() : nullptr;
}

} // namespace

void HangarWeaponsHolder::OnWake()
{
    instance = this;
    // The task is not awaited, so waking ends before the models exist; `IsReady` tells when they
    // do.
    WeaponInitialize_Async();
}

void HangarWeaponsHolder::OnDestroy()
{
    DestroyModels();
    instance = nullptr;
}

Task<> HangarWeaponsHolder::WeaponInitialize_Async()
{
    // The flag is tested and set in one step. A second caller returns at once and does not wait
    // for the models of the first.
    if (std::exchange(isInitializing, true)) {
        Logger::Warning("[HangarWeaponsHolder] Already initializing weapons!");
        co_return;
    }
    // Runs on every way out, including an exception during loading, so that a later call can start
    // again.
    const ScopeExit done([this] { isInitializing = isRefilling = false; });

    // The soldier keeps what he holds until he is given one of the new models.
    isRefilling = true;
    // The map is emptied before the models are destroyed, so no lookup can find a destroyed one.
    for (const auto& [id, weapon] : std::exchange(weapons, {})) {
        if (weapon && weapon != currentWeapon)
            weapon->Object().Destroy();
    }

    const std::vector<Ref<WeaponKit>> originals =
        co_await BundleResourceManager::LoadResourcesAsync<WeaponKit>("weapons");
    for (const Ref<WeaponKit>& original : originals) {
        const Ref<WeaponKit> weapon = co_await ObjectExtensions::InstantiateAsync(original, Ref(&Object()));
        weapon->Object().SetName(NameOf(original));
        weapon->Object().SetActive(false);
        // The first model with an id wins, and a later one is destroyed. Waiting a frame after
        // each model spreads the cost of making them.
        if (weapons.TryAdd(weapon->id, weapon)) {
            co_await NextFrame();
        } else {
            Logger::Error(Format("[HangarWeaponsHolder] Weapon with ID {0} already exists! Weapon name: {1}",
                                 weapon->id, NameOf(weapon)));
            weapon->Object().Destroy();
        }
    }

    // Both flags change before the event, since a handler that calls `SetActiveWeaponById` with a
    // vehicle would otherwise be put off until the next refill.
    isReady = true;
    isRefilling = false;
    OnInitializtionComplete();
    // `isInitializing` stays set until this is over, so no new filling can start meanwhile,
    // although weapons can already be given out.
    co_await Resources::FreeUnused();
}

void HangarWeaponsHolder::DestroyModels()
{
    for (const auto& [id, weapon] : std::exchange(weapons, {})) {
        if (weapon)
            weapon->Object().Destroy();
    }
}

void HangarWeaponsHolder::SetActiveWeaponById(int id, const Ref<HangarVehicle>& vehicle)
{
    Logger::Info(Format("[HangarWeaponsHolder] SetActiveWeaponById (vehicle) id={0}, currentWeapon={1}", id,
                        NameOf(currentWeapon)));
    if (isReady && !isRefilling)
        return GiveWeapon(id, vehicle);

    // Only once: by the next refill the soldier may hold another weapon. He may also have left the stand by this one.
    const auto giveOnce = [this, id, vehicle, isDue = std::make_shared<bool>(true)] {
        // The flag is shared by all copies of the handler. It is cleared before the soldier is
        // checked, so one who has left the stand uses up his turn as well.
        if (std::exchange(*isDue, false) && vehicle->WeaponWrapper())
            GiveWeapon(id, vehicle);
    };
    OnInitializtionComplete += {vehicle, giveOnce};
}

void HangarWeaponsHolder::GiveWeapon(int id, const Ref<HangarVehicle>& vehicle)
{
    // `Weapon(id)` is evaluated before the exchange, so an unknown id throws while the current
    // weapon is still in place.
    const Ref<WeaponKit> previous = std::exchange(currentWeapon, Weapon(id));
    // A weapon that is not the one listed under its own id is left from before a refill.
    // `DestroyModels` would no longer reach it, so it is destroyed here.
    if (previous && previous != weapons.GetOr(previous->id))
        previous->Object().Destroy();

    Logger::Info(Format("[HangarWeaponsHolder] Activating weapon {0} for vehicle {1}", NameOf(currentWeapon),
                        vehicle->Object().Name()));
    currentWeapon->TakeWeapon(vehicle->IKHangarController(), vehicle->WeaponWrapper());

    // A soldier who arrives while the weapon shop is open stands out of sight.
    if (IsWeaponShopOpen())
        currentWeapon->ReleaseWeapon();
}

// Does not wait for the models as the other overload does: `Weapon` throws if the id has not been
// made yet.
void HangarWeaponsHolder::SetActiveWeaponById(int id)
{
    Logger::Info(
        Format("[HangarWeaponsHolder] SetActiveWeaponById id={0}, currentWeapon={1}", id, NameOf(currentWeapon)));
    if (currentWeapon) {
        Logger::Info("[HangarWeaponsHolder] Deactivating current weapon " + NameOf(currentWeapon));
        currentWeapon->DeactivateWeapon();
    }

    currentWeapon = Weapon(id);
    Logger::Info("[HangarWeaponsHolder] Activating weapon " + NameOf(currentWeapon));
    if (IsWeaponShopOpen())
        currentWeapon->ReleaseWeapon();
    else
        TakeWeapon();
}

void HangarWeaponsHolder::TakeWeapon()
{
    Logger::Info("[HangarWeaponsHolder] TakeWeapon " + NameOf(currentWeapon));
    // The stand is empty for a moment between two soldiers, and the next one is armed as he comes.
    if (const Ref<HangarVehicle> model = ModelInView(); currentWeapon && model && model->WeaponWrapper())
        currentWeapon->TakeWeapon(model->IKHangarController(), model->WeaponWrapper());
}

void HangarWeaponsHolder::ReleaseWeapon()
{
    Logger::Info("[HangarWeaponsHolder] ReleaseWeapon " + NameOf(currentWeapon));
    if (currentWeapon)
        currentWeapon->ReleaseWeapon();
}

void HangarWeaponsHolder::DeactivateWeapon()
{
    if (!currentWeapon)
        return;
    Logger::Info("[HangarWeaponsHolder] DeactivateWeapon " + NameOf(currentWeapon));
    currentWeapon->DeactivateWeapon();
    // The model itself stays in `weapons`. With no current weapon, `TakeWeapon`, `ReleaseWeapon`
    // and `ForceUpdateIK` change nothing until another one is set.
    currentWeapon = nullptr;
}

void HangarWeaponsHolder::ForceUpdateIK()
{
    // Handing over the same weapon again passes on the model's present IK controller and wrapper.
    if (const Ref<HangarVehicle> model = ModelInView(); currentWeapon && model && model->IKHangarController())
        currentWeapon->TakeWeapon(model->IKHangarController(), model->WeaponWrapper());
}

Task<> HangarWeaponsHolder::LoadWeaponsIfNeededAsync()
{
    // `weaponsLoaded` is not set by the filling in `OnWake`, so the first call on a low-memory
    // device makes the models anew.
    if (!IsLowMemoryDevice() || weaponsLoaded)
        co_return;
    co_await WeaponInitialize_Async();
    weaponsLoaded = true;
}

Task<> HangarWeaponsHolder::UnloadWeaponsIfNeededAsync()
{
    if (!IsLowMemoryDevice() || !weaponsLoaded)
        co_return;
    DeactivateWeapon();
    co_await Resources::FreeUnused();
    // Clearing the flag lets the next `LoadWeaponsIfNeededAsync` fill the holder again.
    weaponsLoaded = false;
}
