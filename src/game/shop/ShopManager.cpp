/*
 * Holds the links between shop pages and cell templates that content fills in, and runs the
 * loading of the shops. Load_Async goes strictly one step after another: module data, units,
 * patterns, decals, then the checks that look across the filled pages. An error in one step ends
 * the task, and the later steps don't run.
 */
#include "game/shop/ShopManager.h"

#include "engine/content/Fields.h"
#include "game/bank/vip/VipManager.h"
#include "game/core/logging/Log.h"
#include "game/core/tools/CatalogueImport.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/DecalShopItemCell.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/customisation/shops/PatternShopItemCell.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/GameData.h"
#include "game/units/kits/HangarWeaponsHolder.h"

REGISTER_COMPONENT(ShopManager);

void ShopManager::Describe(Fields& field)
{
    field("vehicleShop", vehicleShop);
    field("patternShop", patternShop);
    field("decalShop", decalShop);
    field("vehicleShopItemCellPrefab", vehicleShopItemCellPrefab);
    field("patternShopItemCellPrefab", patternShopItemCellPrefab);
    field("decalShopItemCellPrefab", decalShopItemCellPrefab);
}

Task<> ShopManager::Load_Async()
{
    // Without the storage the task logs and ends normally, so whoever awaits it gets no exception
    // and the shops stay unfilled.
    if (!GameData::vehiclesDataStorage) {
        Log::Error("GameData.vehiclesDataStorage == null");
        co_return;
    }

    HelpTools::ImportComponentsModuleInfos(*TankModuleInfos::Instance(), Value(GameData::vehiclesDataStorage),
                                           "modules");
    co_await VehicleShop::ForcedFillPanel_Async();
    co_await PatternShop::Instance()->ForcedFillPanel_Async();
    // The decal page is filled only once the weapons holder reports ready; the units and patterns
    // before it don't wait for that.
    co_await Until([] { return HangarWeaponsHolder::Instance()->IsReady(); });
    co_await DecalShop::Instance()->ForcedFillPanel_Async();

    // These three run last, when the awaited fills of all three pages have finished.
    ModuleShop::Instance()->CheckIfModuleUpgradePossible();
    VipManager::Instance()->CheckVehicleSelectors();
    ShopPageBase::CheckRecentlyUnblockedItems();
}
