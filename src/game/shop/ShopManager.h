#pragma once

#include "engine/async/Task.h"
#include "game/Engine.h"

class DecalShop;
class DecalShopItemCell;
class PatternShop;
class PatternShopItemCell;
class VehicleShop;
class VehicleShopItemCell;

/// Fills the shops as the hangar starts, and leads the cells to their pages and the pages to their cells' templates.
class ShopManager : public Component {
public:
    static Ref<ShopManager> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// Fails with the error of the step that failed. The pages must be awake.
    Task<> Load_Async();

    Ref<VehicleShop> vehicleShop;
    Ref<PatternShop> patternShop;
    Ref<DecalShop> decalShop;
    Ref<VehicleShopItemCell> vehicleShopItemCellPrefab;
    Ref<PatternShopItemCell> patternShopItemCellPrefab;
    Ref<DecalShopItemCell> decalShopItemCellPrefab;

private:
    void OnWake() override { instance = this; }

    static inline Ref<ShopManager> instance;
};
