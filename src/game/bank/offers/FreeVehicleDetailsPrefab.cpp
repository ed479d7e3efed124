/*
 * Writes the damage gain of the free soldier's camouflage on his bank lot, looking the pattern up
 * by the id that PatternOffersController gives.
 */
#include "game/bank/offers/FreeVehicleDetailsPrefab.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/PatternOffersController.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/hangar/HangarController.h"
#include "game/shop/ShopItemPool.h"

REGISTER_COMPONENT(FreeVehicleDetailsPrefab);

void FreeVehicleDetailsPrefab::Describe(Fields& field)
{
    BankLotBase::Describe(field);
    field("lblGain", lblGain);
    field("lblFuel", lblFuel);
}

void FreeVehicleDetailsPrefab::Init()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    // Before the hangar is ready the label keeps its text; Init is public, so it can be called
    // again later.
    if (!hangar || !hangar->IsInitialized())
        return;
    const int id = PatternOffersController::FreeVehicleCamo();
    const std::shared_ptr<Pattern> pattern = ShopItemPool<Pattern>::GetItemById(id);
    if (!pattern) {
        Logger::Warning("PatternShop doesn't contain pattern ID " + std::to_string(id));
        return;
    }
    // Damage() is a fraction: 0.25 becomes 25 before the percent sign is added.
    if (lblGain)
        lblGain->SetText(Format("+{0}%", pattern->Damage() * 100.0f));
}
