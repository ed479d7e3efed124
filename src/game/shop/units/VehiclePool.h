#pragma once

#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"

/// The catalogue of units: the records of the hangar's slots, in the order of their positions.
class VehiclePool : public ShopItemPool<VehicleInfo> {
public:
    std::vector<Ref<BodykitInEditor>> ReferencedBodykits() const override { return {}; }
    List GetItems() override;
    Task<List> GetItems_Async() override;
};
