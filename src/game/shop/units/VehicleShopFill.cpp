// The building of the unit shop's cells.

#include "engine/async/Combinators.h"
#include "engine/base/Format.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/widgets/ScrollArea.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/hangar/HangarCrashPrevention.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopManager.h"
#include "game/shop/units/VehiclePool.h"
#include "game/shop/units/VehicleShop.h"
#include "game/units/kits/HangarWeaponsHolder.h"

#include <fmt/ranges.h>

/// The steps of a fill. As the hangar starts they wait for what they need, and go easy on a weak device.
class VehicleShopFill {
public:
    using Units = VehiclePool::List;

    /// False if it gave up before the cells were built.
    static Task<bool> Run();
    // The filter for which units get a cell, shared by both ways of filling.
    static Units UnitsToShow();
    static void ClearOldSelectors();
    static Ref<VehicleShopItemCell> NewCell();
    /// False, with an error naming the routine, without the page or the shop manager's cell template.
    static bool HasCellTemplate(const char* routine);
    /// Builds and stores the cell of one unit on a weak device; false if it has not gone into `Selectors`.
    static bool BuildCellOf(const std::shared_ptr<VehicleInfo>& unit);

private:
    static Task<bool> WaitForPage();
    static Task<bool> WaitForRequiredComponents();
    static Task<bool> BuildCells(CancelToken token);
    // The units are taken by value, so the coroutine has its own list across its pauses.
    static Task<> ProcessItemsSynchronouslyFixed(Units units, CancelToken token);
    static Task<> PauseAfter(int index);
    static Task<> ProcessItemsAsynchronouslyFixed(Units units, CancelToken token);
    static Task<> InitializeCellAsync(Ref<VehicleShopItemCell> cell, std::shared_ptr<VehicleInfo> unit,
                                      Ref<Semaphore> places, CancelToken token);
    static void FinalizeShopSetupSafe();
};

namespace {

// Starting and ending the watched operation must use the same name.
constexpr const char* WATCHED_OPERATION = "VehicleShop_FillPanel";
// With 0.1 seconds between attempts, each wait lasts about 5 seconds. The page and the components
// are waited for one after the other, so together they can take about 10.
constexpr int MOST_ATTEMPTS = 50;
constexpr int ATTEMPTS_PER_WARNING = 10;
constexpr float ATTEMPT_SECONDS = 0.1f;
constexpr int CELLS_AT_A_TIME = 3;

// Returns false, so that a coroutine can log the reason and end in one statement.
bool GiveUp(const std::string& reason)
{
    Logger::Error("[VehicleShop] ForcedFillPanel_Async: " + reason);
    return false;
}

bool IsLowEndDevice()
{
    const int memory = Device::MemoryMegabytes();
    const int megahertz = Device::ProcessorMegahertz();
    // Either reading is enough. 3072 MB counts as weak with any processor, and 4096 MB does with
    // 1400 MHz but not with 2000. A memory reading below 1 or a clock of 500 or less says nothing
    // and is ignored. The limit is lower than the page's own one for low memory.
    return (memory >= 1 && memory <= 3072) || (megahertz > 500 && megahertz <= 1500);
}

// Returns names for the log; an empty list means that the fill can go on.
std::vector<const char*> MissingComponents()
{
    std::vector<const char*> missing;
    if (!VehiclePool::Instance())
        missing.push_back("VehiclePool.Instance");
    if (!ProfileInfo::Instance())
        missing.push_back("ProfileInfo.Instance");
    if (!HangarVehiclesHolder::Instance())
        missing.push_back("HangarVehiclesHolder.Instance");
    // The template is looked at only if the manager exists, since it is read through it.
    if (!ShopManager::Instance())
        missing.push_back("ShopManager.Instance");
    else if (!ShopManager::Instance()->vehicleShopItemCellPrefab)
        missing.push_back("ShopManager.vehicleShopItemCellPrefab");
    if (!VehicleShop::Instance())
        missing.push_back("VehicleShop.Instance");
    return missing;
}

} // namespace

Task<> VehicleShop::ForcedFillPanel_Async()
{
    Logger::Info("[VehicleShop] ForcedFillPanel_Async START");
    const Ref<HangarCrashPrevention> watchdog = HangarCrashPrevention::Instance();
    if (watchdog)
        watchdog->StartOperation(WATCHED_OPERATION);
    const bool hasBuilt = co_await VehicleShopFill::Run();
    // Ended before the result is looked at, so that a fill that gave up does not stay under watch.
    if (watchdog)
        watchdog->EndOperation(WATCHED_OPERATION);
    if (!hasBuilt)
        co_return;

    co_await Resources::FreeUnused();
    if (isLowMemoryDevice && HangarWeaponsHolder::Instance())
        co_await HangarWeaponsHolder::Instance()->LoadWeaponsIfNeededAsync();
}

// Rebuilds the cells in a single call, without pauses. It returns early until the page and the
// module data with its cannon exist.
void VehicleShop::ForcedFillPanel()
{
    // A profile that comes before the hangar's first fill is read by that fill.
    if (!instance || !TankModuleInfos::Instance() || !TankModuleInfos::Instance()->cannon)
        return;

    Logger::Info("[VehicleShop] ForcedFillPanel called - сначала чищу клоны");
    // Stops a gradual fill that is still under way, which would otherwise go on adding cells to
    // the strip rebuilt here.
    instance->loading.Cancel();
    SoldierGuard::CleanupAllSoldierClones();
    LogDuplicateIds(instance->ShopItems());
    VehicleShopFill::ClearOldSelectors();
    for (const std::shared_ptr<VehicleInfo>& unit : VehicleShopFill::UnitsToShow()) {
        const Ref<VehicleShopItemCell> cell = VehicleShopFill::NewCell();
        cell->Set(unit);
        Selectors.Set(unit->id, cell);
    }

    // Comes after the loop, because ForcedShowVehicle ignores a unit that has no cell yet.
    Shop::CurrentVehicle = Shop::TryGetVehicle(ProfileInfo::Instance()->CurrentVehicle());
    ForcedShowVehicle(Shop::CurrentVehicleId());
}

// Waits for the page, then for the components, then builds. Giving up on a wait returns false; a
// cancel or an error while building is caught here and does not reach the caller.
Task<bool> VehicleShopFill::Run()
{
    // The page comes first, since the cancel source used below is a member of it.
    if (!co_await WaitForPage())
        co_return GiveUp("Instance не был создан после 5 секунд ожидания!");
    if (!co_await WaitForRequiredComponents())
        co_return GiveUp("Не удалось дождаться инициализации компонентов!");

    try {
        // Restarting the source cancels an earlier fill. The build is awaited inside the `try`, so
        // what it throws later is caught here as well.
        co_return co_await BuildCells(VehicleShop::instance->loading.Restart());
    } catch (const Cancelled&) {
        Logger::Warning("[VehicleShop] ForcedFillPanel_Async отменён");
    } catch (const std::exception& error) {
        Logger::Error(std::string("[VehicleShop] ForcedFillPanel_Async ошибка: ") + error.what());
    }
    // Reached after a cancel or an error, so the caller still goes on to free unused resources.
    co_return true;
}

Task<bool> VehicleShopFill::WaitForPage()
{
    for (int attempt = 1; !VehicleShop::instance && attempt <= MOST_ATTEMPTS; ++attempt) {
        co_await Seconds(ATTEMPT_SECONDS);
        // Warns at attempts 10, 20 and so on, not at each one.
        if (attempt % ATTEMPTS_PER_WARNING == 0)
            Logger::Warning(Format("[VehicleShop] Ожидание Instance... попытка {0}", attempt));
    }
    co_return bool(VehicleShop::instance);
}

Task<bool> VehicleShopFill::WaitForRequiredComponents()
{
    // The first check comes before any pause, so if everything is there the fill goes on at once.
    // The warning also comes at check 0 and names what is missing right away.
    for (int check = 0; check < MOST_ATTEMPTS; ++check) {
        const std::vector<const char*> missing = MissingComponents();
        if (missing.empty()) {
            Logger::Info("[VehicleShop] Все компоненты готовы");
            co_return true;
        }
        if (check % ATTEMPTS_PER_WARNING == 0)
            Logger::Warning(fmt::format("[VehicleShop] Ожидание компонентов: {}", fmt::join(missing, ", ")));
        co_await Seconds(ATTEMPT_SECONDS);
    }
    co_return false;
}

// Picks the units, clears the old cells, builds the new ones at a pace that suits the device and
// then shows the current unit. The token is looked at before the clearing and again after the
// building.
Task<bool> VehicleShopFill::BuildCells(CancelToken token)
{
    if (VehiclePool::Items().empty())
        co_return GiveUp("shopItems пуст или null!");
    VehicleShop::LogDuplicateIds(VehicleShop::instance->ShopItems());

    const Units units = UnitsToShow();
    Logger::Info(Format("[VehicleShop] ForcedFillPanel_Async: Отфильтровано {0} из {1} элементов", std::ssize(units),
                        std::ssize(VehiclePool::Items())));
    // Nothing has been cleared yet, so with no units to show the earlier cells stay in place.
    if (units.empty()) {
        Logger::Warning("[VehicleShop] ForcedFillPanel_Async: Нет элементов для обработки после фильтрации!");
        co_return false;
    }

    if (!VehicleShop::instance || token.IsCancelled())
        co_return GiveUp("Instance потерян или операция отменена после смены потока!");
    // Must come before the clearing, because the models are found through the old cells.
    VehicleShop::DeactivateAllHangarVehicles();
    try {
        ClearOldSelectors();
    } catch (const std::exception& error) {
        Logger::Warning(std::string("[VehicleShop] Ошибка при очистке селекторов: ") + error.what());
        // The old cells are at least forgotten, so that their ids are free for the new ones.
        VehicleShop::Selectors.clear();
        ShopItemCell::ResetCellOffset();
    }
    const bool isLowEnd = IsLowEndDevice();
    Logger::Info(std::string("[VehicleShop] ForcedFillPanel_Async: Устройство определено как ") +
                 (isLowEnd ? "слабое" : "мощное"));
    co_await (isLowEnd ? ProcessItemsSynchronouslyFixed(units, token) : ProcessItemsAsynchronouslyFixed(units, token));
    // The slow path returns normally when it is cancelled, so the cancel is raised here; otherwise
    // a partly filled shop would pass for a finished one.
    token.ThrowIfCancelled();
    if (VehicleShop::Selectors.empty())
        co_return GiveUp("Selectors пуст после обработки!");

    // Needs the cell of the current unit, hence after the building.
    FinalizeShopSetupSafe();
    Logger::Info(Format("[VehicleShop] ForcedFillPanel_Async завершён успешно. Обработано {0} элементов",
                        std::ssize(VehicleShop::Selectors)));
    co_return true;
}

VehicleShopFill::Units VehicleShopFill::UnitsToShow()
{
    // A copy, so that erasing from it leaves the pool's own list whole.
    Units units = VehiclePool::Items();
    std::erase_if(units, [](const std::shared_ptr<VehicleInfo>& unit) {
        // A hidden unit stays if the player owns it. A unit without a slot in the hangar goes,
        // owned or not.
        return (unit->isHidden && !unit->IsPurchased()) ||
               !HangarVehiclesHolder::Instance()->GetByIdOrDefault(unit->id);
    });
    return units;
}

void VehicleShopFill::ClearOldSelectors()
{
    // The cells last to the end of the frame, and the hangar's clock may tick before that.
    for (const int id : VehicleShop::Selectors.Keys()) {
        // An id may have no user unit, and then there is nothing to take off the clock.
        if (const std::shared_ptr<UserVehicle> unit = Shop::TryGetVehicle(id))
            unit->LeaveClock();
    }
    // Needs the page, and comes after the loop that reads the keys of the old cells.
    VehicleShop::instance->ClearStrip();
    VehicleShop::Selectors.clear();
}

// Places the copy in the page's scrollable strip at once, before it has a unit. The page, the shop
// manager and its template have to exist.
Ref<VehicleShopItemCell> VehicleShopFill::NewCell()
{
    const SceneObject& prefab = ShopManager::Instance()->vehicleShopItemCellPrefab->Object();
    return prefab.Copy({VehicleShop::instance->ScrollableArea()->Content()})->Get<VehicleShopItemCell>();
}

bool VehicleShopFill::HasCellTemplate(const char* routine)
{
    // Tested from left to right, so the template is read only through an existing manager.
    if (VehicleShop::instance && ShopManager::Instance() && ShopManager::Instance()->vehicleShopItemCellPrefab)
        return true;
    Logger::Error(fmt::format("[VehicleShop] {}: нет страницы или шаблона ячейки", routine));
    return false;
}

// Builds one cell after another with pauses between them. An error in one unit is logged and the
// next one is taken.
Task<> VehicleShopFill::ProcessItemsSynchronouslyFixed(Units units, CancelToken token)
{
    if (!HasCellTemplate("ProcessItemsSynchronouslyFixed"))
        co_return;

    int stored = 0;
    for (int i = 0; i < std::ssize(units); ++i) {
        // Ends quietly with what has been built; BuildCells then looks at the token itself.
        if (token.IsCancelled())
            co_return Logger::Info(Format("[VehicleShop] ProcessItemsSynchronouslyFixed отменён. Обработано {0} из {1}",
                                          stored, std::ssize(units)));
        try {
            if (BuildCellOf(units[i]))
                ++stored;
            co_await PauseAfter(i);
        } catch (const Cancelled&) {
            // Passed on, so that a cancel ends the fill and is not logged as the failure of one
            // unit.
            throw;
        } catch (const std::exception& error) {
            Logger::Error(Format("[VehicleShop] Ошибка обработки элемента {0}: {1}", i, error.what()));
        }
    }
    Logger::Info(Format("[VehicleShop] ProcessItemsSynchronouslyFixed завершён. Обработано {0} элементов", stored));
}

bool VehicleShopFill::BuildCellOf(const std::shared_ptr<VehicleInfo>& unit)
{
    if (!unit)
        return false;
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    if (!holder) {
        Logger::Warning("[VehicleShop] HangarVehiclesHolder.Instance is null, skipping item");
        return false;
    }
    const Ref<VehicleShopItemCell> cell = NewCell();
    if (!cell) {
        Logger::Error(Format("[VehicleShop] Не удалось создать ячейку для элемента ID={0}", unit->id));
        return false;
    }
    try {
        // A failure here is only a warning, and the unit still gets its cell.
        holder->TryInitHangarVehicleSwitcher(unit->id);
    } catch (const std::exception& error) {
        Logger::Warning(
            Format("[VehicleShop] Ошибка инициализации HangarVehicleSwitcher для ID={0}: {1}", unit->id, error.what()));
    }
    try {
        cell->Set(unit);
    } catch (const std::exception& error) {
        Logger::Error(Format("[VehicleShop] Ошибка в Set для элемента ID={0}: {1}", unit->id, error.what()));
        // The cell is already in the strip, so one that could not be set up has to be removed from
        // it.
        cell->Object().DestroyNow();
        return false;
    }

    // The first cell of an id keeps it; a later one stays in the strip, out of reach.
    if (VehicleShop::Selectors.TryAdd(unit->id, cell))
        return true;
    Logger::Warning(Format("[VehicleShop] Дубликат ID={0} в Selectors!", unit->id));
    return false;
}

// Indexes 0, 3 and 6 wait one frame, while 1 and 2 go straight on. On the processor named here
// each index waits a frame, and 0, 5 and 10 also free unused resources and wait three frames more.
Task<> VehicleShopFill::PauseAfter(int index)
{
    const bool isSlowestProcessor = Device::ProcessorName().find("SC9863") != std::string::npos;
    if (isSlowestProcessor || index % 3 == 0)
        co_await NextFrame();
    if (isSlowestProcessor && index % 5 == 0) {
        co_await Resources::FreeUnused();
        co_await Frames(3);
    }
}

// Creates the cells in a loop and sets them up in tasks of which three at most hold a place at
// once.
Task<> VehicleShopFill::ProcessItemsAsynchronouslyFixed(Units units, CancelToken token)
{
    if (!HasCellTemplate("ProcessItemsAsynchronouslyFixed"))
        co_return;

    // The set-ups get its address, so it must outlive them; AllOf below waits for them.
    Semaphore places(CELLS_AT_A_TIME);
    std::vector<TaskBase> setUps;
    for (const std::shared_ptr<VehicleInfo>& unit : units) {
        token.ThrowIfCancelled();
        if (!unit)
            continue;
        try {
            // The cell is created here and not in the task, so cells enter the strip in the order
            // of the units, whichever set-up ends first.
            setUps.push_back(InitializeCellAsync(NewCell(), unit, &places, token));
        } catch (const std::exception& error) {
            // Covers a cell that could not be created; the loop goes on with the next unit.
            Logger::Error(Format("[VehicleShop] Ошибка создания ячейки для ID={0}: {1}", unit->id, error.what()));
        }
    }
    co_await AllOf(setUps);
    Logger::Info(Format("[VehicleShop] ProcessItemsAsynchronouslyFixed завершён. Обработано {0} элементов",
                        std::ssize(VehicleShop::Selectors)));
}

Task<> VehicleShopFill::InitializeCellAsync(Ref<VehicleShopItemCell> cell, std::shared_ptr<VehicleInfo> unit,
                                            Ref<Semaphore> places, CancelToken token)
{
    // The place is held until the coroutine ends, after an error too. Of ten units three are let
    // in and seven wait. A cancel during this wait is not caught here and passes to the caller.
    const Semaphore::Permit permit = co_await places->Acquire(token);
    try {
        cell->Set(unit);
        // The first cell stored under an id keeps it, as on the slow path, but a second one is not
        // logged.
        VehicleShop::Selectors.TryAdd(unit->id, cell);
    } catch (const std::exception& error) {
        Logger::Error(Format("[VehicleShop] Ошибка инициализации ячейки ID={0}: {1}", unit->id, error.what()));
    }
}

// Makes the profile's unit the current one and puts it on the stand.
void VehicleShopFill::FinalizeShopSetupSafe()
{
    if (!ProfileInfo::Instance())
        return Logger::Error("[VehicleShop] FinalizeShopSetupSafe: Selectors или ProfileInfo null!");
    const int id = ProfileInfo::Instance()->CurrentVehicle();
    // Without a cell for that unit the shop's current unit is left as it was.
    if (!VehicleShop::Selectors.Contains(id))
        return Logger::Warning(Format("[VehicleShop] Текущий транспорт ID={0} не найден в Selectors", id));

    // An error here is logged and goes no further, so the cells that were built still count as a
    // finished fill.
    try {
        Shop::CurrentVehicle = Shop::TryGetVehicle(id);
        VehicleShop::ForcedShowVehicle(Shop::CurrentVehicleId());
    } catch (const std::exception& error) {
        Logger::Error(std::string("[VehicleShop] Ошибка в FinalizeShopSetupSafe: ") + error.what());
    }
}
