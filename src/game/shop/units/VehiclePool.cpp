/*
 * Builds the catalogue from the hangar's slots: a slot without a record gets a hidden one, the
 * server's stored data is imported into the slots, and the records are then sorted by position.
 */
#include "game/shop/units/VehiclePool.h"

#include "engine/content/Fields.h"
#include "game/core/tools/CatalogueImport.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/startup/GameData.h"

#include <algorithm>

REGISTER_COMPONENT(VehiclePool);

VehiclePool::List VehiclePool::GetItems()
{
    const std::vector<Ref<HangarVehicle>>& slots = HangarVehiclesHolder::Instance()->HangarVehicles();
    List units;
    for (const Ref<HangarVehicle>& slot : slots) {
        if (!slot->Info()) {
            slot->SetInfo(std::make_shared<VehicleInfo>());
            slot->Info()->id = slot->IdFromObjectName();
            slot->Info()->vehicleName = slot->TechnicalName();
            // Stays out of the shop unless the server's catalogue has it.
            slot->Info()->isHidden = true;
        }
        // The slot and the list share one record.
        units.push_back(slot->Info());
    }

    HelpTools::ImportComponentsVehicleInfo(slots, Value(GameData::vehiclesDataStorage), "tanks");
    // Sorted after the import, since positions are part of the catalogue data. Units with equal
    // positions keep the order of their slots.
    std::ranges::stable_sort(units, {}, &VehicleInfo::position);
    return units;
}

Task<VehiclePool::List> VehiclePool::GetItems_Async()
{
    // Does the whole work in one go, without a pause.
    co_return GetItems();
}
