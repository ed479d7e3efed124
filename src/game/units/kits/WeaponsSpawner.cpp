/*
 * Loads, creates and binds the model for a soldier's decal, spread over several frames. Arm runs
 * at the start: it waits for GetWeapon_Async and, if a model came, puts it at the gun location and
 * sets the soldier aiming.
 */
#include "game/units/kits/WeaponsSpawner.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/media/archives/BundleResourceManager.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(WeaponsSpawner);

void WeaponsSpawner::Describe(Fields& field)
{
    field("soldierController", soldierController);
}

Task<> WeaponsSpawner::Arm()
{
    co_await GetWeapon_Async();
    if (!currentWeapon)
        co_return;

    currentWeapon->SetGravity(false);
    soldierController->SetIsAiming(true);
}

Task<> WeaponsSpawner::GetWeapon_Async()
{
    if (BattleController::BattleIsOver())
        co_return;

    // Ids below 1 fall back to weapon 1, so 0 and -1 both give 1.
    const int weaponId = std::max(soldierController->data->decalId, 1);
    // Only the part after the last slash names the resource: "a/b/c" loads "c". A path without a
    // slash is used whole, because npos + 1 is 0.
    const std::string path = BattleController::weaponPrefabPaths.GetOr(weaponId);
    if (path.empty()) {
        Logger::Error(Format("weapon with id {0} does not exist   dictionary length = {1}", weaponId,
                             CountOf(BattleController::weaponPrefabPaths)));
        co_return;
    }

    if (currentWeapon) {
        currentWeapon->Object().Destroy();
        co_await NextFrame();
    }

    // Each step has a frame of its own, since ten soldiers may arrive at once.
    const Ref<WeaponKit> original = co_await BundleResourceManager::LoadResourceAsync<WeaponKit>(
        "battle_weapons", path.substr(path.rfind('/') + 1));
    if (!original)
        co_return;
    co_await NextFrame();
    currentWeapon = co_await ObjectExtensions::InstantiateAsync(original, Ref(&Object()));
    if (!currentWeapon)
        co_return;
    co_await NextFrame();

    // The pose must be set before binding, since GetWeaponParams records it as the default pose.
    currentWeapon->Object().SetLocalPose({}, NO_ROTATION);
    currentWeapon->Object().SetLocalScale({1, 1, 1});
    currentWeapon->GetWeaponParams(soldierController);
}
