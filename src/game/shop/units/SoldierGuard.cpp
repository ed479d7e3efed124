/*
 * Keeps the soldiers' stand in order by looking at the scene itself: the guard has no fields, and
 * works from the slots below the soldiers' root, the units that `Shop` holds and the weapon
 * holder. The static methods tidy up in one go. The tasks spread the work over time:
 * `EnsureCurrentWeaponLoadedAsync` cleans up, asks for a missing weapon, waits for it, and then
 * searches the slots at every depth, which may bring back the unit in view.
 */
#include "game/shop/units/SoldierGuard.h"

#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/WeaponKit.h"

#include <algorithm>

namespace {

constexpr int WEAPON_WAIT_MS = 2000;
// The pause grows by this step after each poll: 5, 10, 15 and so on up to 50 ms. If the weapon
// never comes, that makes 45 polls, as the first ten pauses add up to 275 ms and 35 more of 50 ms
// pass the limit.
constexpr int WEAPON_POLL_STEP_MS = 5;
constexpr int LONGEST_WEAPON_POLL_MS = 50;

bool IsStrayCopy(const SceneObject& object)
{
    return object.Name().find("(Clone)") != std::string::npos;
}

std::vector<Ref<SceneObject>> Slots()
{
    // Without the soldiers' root there are no slots, so callers simply loop over nothing.
    const Ref<SceneObject> stand = HangarVehiclesHolder::FindSoldiersRoot();
    return stand ? stand->Children() : std::vector<Ref<SceneObject>>();
}

bool IsAnySoldierOnStand()
{
    return std::ranges::any_of(Slots(), [](const Ref<SceneObject>& slot) {
        return slot->IsActiveSelf() && slot->GetInChildren<HangarVehicle>();
    });
}

/// False while the hangar has no weapon models to give out.
bool IsWeaponAwaited()
{
    const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance();
    if (!weapons || !weapons->IsReady())
        return false;
    // A weapon that exists but is hidden in the scene still counts as awaited.
    return !weapons->CurrentWeapon() || !weapons->CurrentWeapon()->Object().IsActiveInScene();
}

void WarnOfCopy(const SceneObject& copy)
{
    Logger::Warning("[VehicleShop] Удаляю клон: " + copy.Name());
}

} // namespace

Ref<HangarVehicle> SoldierGuard::ModelInView()
{
    return Shop::VehicleInView ? Shop::VehicleInView->HangarVehicle() : nullptr;
}

void SoldierGuard::CleanUpSoldierClones()
{
    if (!HangarVehiclesHolder::FindSoldiersRoot())
        return;

    for (const Ref<SceneObject>& slot : Slots()) {
        if (!slot->IsActiveInScene())
            continue;
        if (IsStrayCopy(*slot)) {
            WarnOfCopy(*slot);
            slot->Destroy();
        } else {
            Logger::Info("[VehicleShop] Активный солдат: " + slot->Name());
        }
    }
    if (const Ref<HangarVehicle> model = ModelInView())
        Logger::Info("[VehicleShop] Выбранный солдат: " + model->Object().Name());
    if (!IsAnySoldierOnStand())
        Logger::Warning("На сцене нет активных солдат после удаления клонов!");
}

void SoldierGuard::CleanupAllSoldierClones()
{
    int count = 0;
    // `Slots` returns its own list, so destroying a slot at once does not disturb the loop.
    for (const Ref<SceneObject>& slot : Slots()) {
        if (!IsStrayCopy(*slot))
            continue;
        Logger::Warning("[VehicleShop] Удаляю клон перед инициализацией: " + slot->Name());
        slot->DestroyNow();
        ++count;
    }
    if (count > 0)
        Logger::Info(Format("[VehicleShop] Удалил {0} клонов перед инициализацией", count));
}

void SoldierGuard::ClearStand()
{
    // Goes through the soldiers of the whole scene, not the slots, as it also has to find those
    // that stand elsewhere. Only the direct parent's name counts, and a soldier with no parent is
    // destroyed too.
    for (const Ref<HangarVehicle>& soldier : Scenes::FindAll<HangarVehicle>()) {
        SceneObject& object = soldier->Object();
        const std::string parentName = object.Parent() ? object.Parent()->Name() : "null";
        if (parentName == "Soldiers") {
            object.SetActive(false);
            continue;
        }
        Logger::Error("[VehicleShop] Удалён клон солдата вне контейнера Soldiers: " + object.Name() +
                      ", parent: " + parentName);
        object.Destroy();
    }
}

void SoldierGuard::KeepOneOnStand()
{
    Ref<SceneObject> kept;
    for (const Ref<SceneObject>& slot : Slots()) {
        if (!slot->IsActiveSelf())
            continue;
        // Each active slot hides the one before it. With A, B and C active, B hides A, C hides B,
        // and C stays.
        if (kept)
            kept->SetActive(false);
        kept = slot;
    }
}

bool SoldierGuard::IsOnStand(const HangarVehicle& model)
{
    return std::ranges::any_of(Slots(), [&](const Ref<SceneObject>& slot) {
        // A prefix is enough, so a slot named "X(Clone)" counts as the model "X".
        return slot->IsActiveSelf() && slot->Name().starts_with(model.Object().Name());
    });
}

Task<> SoldierGuard::CheckForClonesInSceneAndRecover()
{
    // Copies are gathered first and destroyed afterwards, so that the walk does not run over a
    // tree that is changing.
    std::vector<Ref<SceneObject>> copies;
    for (const Ref<SceneObject>& slot : Slots()) {
        slot->Walk([&](SceneObject& object) {
            if (IsStrayCopy(object))
                copies.emplace_back(&object);
            return true;
        });
    }
    for (const Ref<SceneObject>& copy : copies) {
        // A copy inside another copy is already gone once the outer one has been destroyed.
        if (copy) {
            WarnOfCopy(*copy);
            copy->DestroyNow();
        }
    }
    if (!copies.empty())
        co_await SmartRecoverIfNoActiveSoldier();
}

Task<> SoldierGuard::SmartRecoverIfNoActiveSoldier()
{
    // Looks three times within about 0.18 seconds, so that a soldier who is just being switched on
    // is not joined by a second one.
    for (const float pause : {0.03f, 0.05f, 0.1f}) {
        co_await Seconds(pause);
        if (IsAnySoldierOnStand())
            co_return;
    }
    if (const Ref<HangarVehicle> model = ModelInView()) {
        model->Object().SetActive(true);
        Logger::Warning("[VehicleShop] Восстановлен солдат: " + model->Object().Name());
    }
}

Task<> SoldierGuard::WaitForWeaponReadyAsync(CancelToken token)
{
    int delay = WEAPON_POLL_STEP_MS;
    for (int waited = 0; waited < WEAPON_WAIT_MS && !token.IsCancelled();) {
        if (!IsWeaponAwaited())
            co_return;
        for (const Ref<HangarVehicle>& other : Scenes::FindAll<HangarVehicle>()) {
            // Wider than `IsStrayCopy`: the name needs no brackets, and the soldier may be
            // anywhere in the scene.
            if (other->Object().Name().find("Clone") != std::string::npos) {
                WarnOfCopy(other->Object());
                other->Object().Destroy();
            }
        }
        co_await Seconds(static_cast<float>(delay) / 1000, token);
        // Adds up the pauses asked for, not the time that really passed.
        waited += delay;
        delay = std::min(delay + WEAPON_POLL_STEP_MS, LONGEST_WEAPON_POLL_MS);
    }
    Logger::Error("[VehicleShop] Оружие не готово после ожидания! Возможен баг и клоны.");
    co_await CheckForClonesInSceneAndRecover();
}

Task<> SoldierGuard::EnsureCurrentWeaponLoadedAsync()
{
    try {
        co_await Seconds(0.1f);
        CleanUpSoldierClones();

        const Ref<HangarVehicle> model = Shop::CurrentVehicle ? Shop::CurrentVehicle->HangarVehicle() : nullptr;
        if (!model)
            co_return;
        if (IsWeaponAwaited()) {
            Logger::Info("[VehicleShop] Оружие текущего солдата не загружено, перезагружаю...");
            // `IsWeaponAwaited` is true only when there is a holder, so the instance needs no
            // check of its own here.
            HangarWeaponsHolder::Instance()->SetActiveWeaponById(Shop::CurrentVehicle->Upgrades()->DecalId(), model);
            co_await WaitForWeaponReadyAsync({});
        }
        co_await CheckForClonesInSceneAndRecover();
    } catch (const std::exception& error) {
        // An error ends up in the log and does not reach whoever awaits this task.
        Logger::Error(std::string("[VehicleShop] EnsureCurrentWeaponLoadedAsync error: ") + error.what());
    }
}
