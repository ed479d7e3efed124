/*
 * Loads a unit's geometry into its slot when the slot is enabled and removes it when the slot is
 * disabled. Enabling leads through LoadOnceInitialized to LoadGeometry_Async, which empties the
 * slot, gets a copy from CopyTemplate and hands it to ApplyLoadedGeometry to be moved in and
 * dressed. A disable or a newer load can overtake any wait, so loads carry a cancel token and a
 * generation number, checked against loadingId. The components must be found before an
 * asynchronous load starts. The preloading methods keep copies by id and leave the slot alone.
 */
#include "game/hangar/models/HangarVehiclesSwitcher.h"

#include "engine/base/Cancelled.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/battle/GameManager.h"
#include "game/core/extensions/ObjectExtensions.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/model/BodykitController.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/pages/ShopPage.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShopItemCell.h"
#include "game/units/kits/HangarWeaponsHolder.h"

REGISTER_COMPONENT(HangarVehiclesSwitcher);

namespace {

std::string PathOf(std::string_view name)
{
    // Nothing is put between VEHICLES_PATH and the name, so a separator there has to come from the
    // constant.
    return fmt::format("{}/{}{}", GameManager::CurrentResourcesFolder(), HangarVehiclesSwitcher::VEHICLES_PATH, name);
}

void ReportMissingTemplate(std::string_view path)
{
    Logger::Error(fmt::format("[Vehicle Loading] {} holds no unit template", path));
}

void PutWeaponAway()
{
    if (const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance())
        weapons->DeactivateWeapon();
}

/// A unit that cannot be dressed is still shown.
void WarnIfFails(std::string_view doing, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        Logger::Warning(fmt::format("[HangarVehiclesSwitcher] Error {}: {}", doing, error.what()));
    }
}

} // namespace

void HangarVehiclesSwitcher::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void HangarVehiclesSwitcher::Init()
{
    hangarVehicle = Object().Get<::HangarVehicle>();
    bodykitController = Object().Get<BodykitController>();
    if (!hangarVehicle)
        Logger::Warning("[HangarVehiclesSwitcher] HangarVehicle component not found", this);
    if (!bodykitController)
        Logger::Warning("[HangarVehiclesSwitcher] BodykitController component not found", this);
}

Task<> HangarVehiclesSwitcher::Init_Async()
{
    hangarVehicle = co_await ObjectExtensions::GetComponentAsync<::HangarVehicle>(&Object());
    bodykitController = co_await ObjectExtensions::GetComponentAsync<BodykitController>(&Object());
}

void HangarVehiclesSwitcher::OnEnable()
{
    // The token stands for this one spell of being enabled, and OnDisable cancels it.
    LoadOnceInitialized(whileEnabled.Restart());
}

void HangarVehiclesSwitcher::OnDisable()
{
    whileEnabled.Cancel();
    StopLoading();
    isGeometryLoaded = false;
    // When the scene itself is being unloaded, the children go with it.
    if (!Scenes::IsUnloading())
        UnloadGeometryAsync();
}

Task<> HangarVehiclesSwitcher::LoadOnceInitialized(CancelToken token)
{
    if (!hangarVehicle)
        co_await Init_Async();
    // Tested after the wait, during which the slot may have been disabled or another load may have
    // started.
    if (!token.IsCancelled() && !isLoading && !isGeometryLoaded)
        co_await LoadGeometry_Async(token);
}

void HangarVehiclesSwitcher::StopLoading()
{
    loading.Cancel();
    isLoading = false;
    // Makes a running load out of date even if it has got past its last look at the token.
    ++loadingId;
}

Task<> HangarVehiclesSwitcher::ForceReload()
{
    // Also clears isLoading, without which LoadGeometry_Async would return at once.
    StopLoading();
    UnloadGeometryAsync();
    isGeometryLoaded = false;
    co_await LoadGeometry_Async(whileEnabled.Token());
}

std::string HangarVehiclesSwitcher::TemplatePath() const
{
    // Units that are coming soon share one template. The others have their own, named like the
    // slot's object. Without Info a unit counts as an ordinary one.
    const bool isComingSoon = hangarVehicle && hangarVehicle->Info() && hangarVehicle->Info()->isComingSoon;
    return PathOf(isComingSoon ? COMING_SOON_NAME : Object().Name());
}

Task<> HangarVehiclesSwitcher::LoadGeometry_Async(CancelToken token)
{
    if (!hangarVehicle) {
        Logger::Error(
            "[HangarVehiclesSwitcher] HangarVehicle is null in LoadGeometry_Async! Initialization sequence error.");
        co_return;
    }
    if (isLoading)
        co_return;

    PutWeaponAway();
    co_await UnloadGeometryAsync();
    if (token.IsCancelled())
        co_return;

    // Another call can pass the isLoading test while this one waits for the unload. Stopping here
    // makes the load that gets this far last the only valid one.
    StopLoading();
    // If this is 4 and the slot is then disabled, loadingId becomes 5, and the results of this
    // load no longer count.
    const int generation = loadingId;
    isLoading = true;
    isGeometryLoaded = false;
    // Linked, so that the load ends both when the slot is disabled and when StopLoading is called.
    loading = CancelSource::Linked({token});
    try {
        // Without a copy isGeometryLoaded stays false, so a later attempt is not turned away.
        if (const Ref<SceneObject> copy = co_await CopyTemplate(generation, loading.Token())) {
            ApplyLoadedGeometry(copy);
            isGeometryLoaded = generation == loadingId;
        }
    } catch (const Cancelled&) {
        // Whoever cancelled the load has no use for it.
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("[Vehicle Loading] Error loading geometry: {}", error.what()));
    }
    // The flag of a newer load is not this one's to clear.
    if (generation == loadingId)
        isLoading = false;
}

/// None if the load fails, or is no longer wanted.
Task<Ref<SceneObject>> HangarVehiclesSwitcher::CopyTemplate(int generation, CancelToken token)
{
    // Asked again after each wait, because both the token and loadingId can change meanwhile.
    const auto isWanted = [&] { return !token.IsCancelled() && generation == loadingId; };
    const std::string path = TemplatePath();
    const Ref<SceneObject> original = co_await Resources::LoadTemplateAsync(path);
    if (!isWanted())
        co_return nullptr;
    if (!original) {
        ReportMissingTemplate(path);
        co_return nullptr;
    }
    const Ref<SceneObject> root = HangarVehiclesHolder::FindSoldiersRoot();
    if (!root) {
        Logger::Error("Soldiers root not found!");
        co_return nullptr;
    }

    const Ref<SceneObject> copy = co_await ObjectExtensions::InstantiateAsync(original, root, token);
    if (!copy || isWanted())
        co_return copy;
    // The copy stands under the Soldiers root and not in the slot, so emptying the slot would not
    // remove it.
    copy->DestroyNow();
    co_return nullptr;
}

void HangarVehiclesSwitcher::LoadGeometry()
{
    // The direct way does not wait or cancel anything, so it gives way to a load that is already
    // running.
    if (isLoading || isGeometryLoaded)
        return;

    const Ref<SceneObject> original = Resources::LoadTemplate(TemplatePath());
    if (!original)
        return ReportMissingTemplate(TemplatePath());
    ApplyLoadedGeometry(original->Copy());
    isGeometryLoaded = true;
}

Task<> HangarVehiclesSwitcher::UnloadGeometryAsync()
{
    for (const Ref<SceneObject>& child : Object().Children()) {
        // Another unload may have destroyed this child while this one was waiting for the next
        // frame.
        if (child) {
            child->Destroy();
            // Removal is spread out at one child a frame: three children take three frames, and an
            // empty slot takes none.
            co_await NextFrame();
        }
    }
}

// The reference is taken by value, so it stays valid across the waits.
Task<> HangarVehiclesSwitcher::ApplyLoadedGeometry(Ref<SceneObject> copy)
{
    if (!copy)
        co_return;

    try {
        PutWeaponAway();
        co_await UnloadGeometryAsync();
        // Only the children move in, so the geometry stands directly under the slot with no extra
        // level between them.
        for (const Ref<SceneObject>& child : copy->Children())
            child->SetParent(&Object(), Keep::Local);
        // At once: whoever looks for stray copies later in this frame would report it.
        copy->DestroyNow();

        // Each step has its own guard, so a body kit that fails does not keep the unit from being
        // dressed.
        if (bodykitController)
            WarnIfFails("initializing BodykitController", [this] { bodykitController->Init(); });
        WarnIfFails("processing selector", [this] { DressUnit(); });
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("[HangarVehiclesSwitcher] Error in ApplyLoadedGeometry: {}", error.what()));
    }
}

void HangarVehiclesSwitcher::DressUnit()
{
    // Without Info, a shop cell or the player's unit there is nothing to put on, and then the
    // message below is not sent either.
    if (!hangarVehicle || !hangarVehicle->Info())
        return;
    const int id = hangarVehicle->Info()->id;
    const Ref<VehicleShopItemCell> cell = ShopPage<VehicleShopItemCell>::Selectors.GetOr(id);
    const std::shared_ptr<UserVehicle> unit = cell ? cell->UserVehicle() : nullptr;
    if (!unit)
        return;

    // Guarded on its own, so the message goes out even if the decals fail.
    WarnIfFails("applying decals", [&] {
        const std::shared_ptr<VehicleUpgrades>& record = unit->Upgrades();
        // Without an upgrade record the unit gets no camouflage and the default decal.
        unit->TryOnCamouflage(record ? ShopItemPool<Pattern>::GetItemById(record->CamouflageId()) : nullptr);
        unit->TryOnDecal(record ? record->DecalId() : VehicleUpgrades::DEFAULT_DECAL);
    });
    if (broker)
        broker->Publish(HangarUnitGeometryLoadedMessage{id});
}

std::string HangarVehiclesSwitcher::GetVehicleNameById(int id)
{
    // Needs a living holder. An id that has no slot is returned as text, so 12 gives "12".
    const Ref<::HangarVehicle> slot = HangarVehiclesHolder::Instance()->GetByIdOrDefault(id);
    return slot ? slot->TechnicalName() : std::to_string(id);
}

std::vector<int> HangarVehiclesSwitcher::GetAvailableVehicleIds()
{
    // In the order of the holder's slots, which need not be the order of the numbers.
    std::vector<int> ids;
    for (const Ref<::HangarVehicle>& slot : HangarVehiclesHolder::Instance()->HangarVehicles())
        ids.push_back(slot->IdFromObjectName());
    return ids;
}

void HangarVehiclesSwitcher::PreloadHangarVehicleById_Async(int id, bool /*inBackground*/)
{
    // Not awaited: the caller goes on at once and does not learn the result.
    QuickSwitchVehicle_Async(id);
}

// Only makes a copy and stores it under the id; no slot is switched here. Errors are turned into
// false, and a missing template stores nothing.
Task<bool> HangarVehiclesSwitcher::QuickSwitchVehicle_Async(int id)
{
    Logger::Info(fmt::format("[Vehicle Loading] Quick switch to {}...", id));
    if (IsVehiclePreloaded(id))
        co_return true;

    try {
        if (const Ref<SceneObject> copy = co_await LoadVehicleAsync(PathOf(GetVehicleNameById(id))))
            preloadedCopies[id] = copy;
    } catch (const std::exception&) {
        co_return false;
    }
    co_return IsVehiclePreloaded(id);
}

Task<Ref<SceneObject>> HangarVehiclesSwitcher::LoadVehicleAsync(std::string path)
{
    const Ref<SceneObject> original = co_await Resources::LoadTemplateAsync(path);
    if (!original)
        co_return nullptr;
    // Made without a parent or a cancel token, so neither disabling a slot nor StopLoading ends
    // it.
    co_return co_await ObjectExtensions::InstantiateAsync(original);
}

void HangarVehiclesSwitcher::PreloadNeighbour(int currentId, int step)
{
    if (!HangarVehiclesHolder::Instance())
        return;

    const std::vector<int> ids = GetAvailableVehicleIds();
    const auto current = std::ranges::find(ids, currentId);
    // With ids 3, 7 and 9, a step of 1 from 7 gives index 2 and so 9. From 9 it gives 3, which is
    // out of range, and nothing is loaded: the row does not wrap round.
    const std::int64_t neighbour = current - ids.begin() + step;
    // An unknown id has to be ruled out separately: among three ids it counts as index 3, and a
    // step of -1 would turn that into a valid 2.
    if (current != ids.end() && HasIndex(ids, neighbour) && !IsVehiclePreloaded(ids[neighbour]))
        QuickSwitchVehicle_Async(ids[neighbour]);
}

void HangarVehiclesSwitcher::LogVehicleLoadingStats()
{
    Logger::Info(fmt::format("[Vehicle Loading] Cached: {0}, Preloaded: {0}", preloadedCopies.size()));
}
