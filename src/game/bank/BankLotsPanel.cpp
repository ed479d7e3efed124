/*
 * Makes the two kinds of lot through the shared panel code and keeps the latest of each, so a new
 * lot replaces the remembered one but not its frame.
 */
#include "game/bank/BankLotsPanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/bank/BankLot.h"
#include "game/bank/offers/VehicleOffersController.h"

REGISTER_COMPONENT(BankLotsPanel);

void BankLotsPanel::Describe(Fields& field)
{
    ItemsPanel::Describe(field);
    field("freeVehicleLotsPrefab", freeVehicleLotsPrefab);
    field("purchasebleLotsPrefab", purchasebleLotsPrefab);
}

void BankLotsPanel::CreateFreeVehicleLot()
{
    const Ref<ScrollableItem> item = CreateLotByGivenPrefab(freeVehicleLotsPrefab);
    // The cast gives null if the template carries another kind of item, and then the lot gets
    // neither name nor button action.
    freeVehicleLot = item ? Ref(dynamic_cast<BankLotBase*>(item.Get())) : nullptr;
    if (!freeVehicleLot)
        return;
    freeVehicleLot->Object().SetName("FreeVehicleOffer");
    freeVehicleLot->SetBtnAction(&VehicleOffersController::ShowFreeVehicleDetails);
}

Ref<BankLot> BankLotsPanel::CreatePurchasebleLot()
{
    const Ref<ScrollableItem> item = CreateLotByGivenPrefab(purchasebleLotsPrefab);
    purchasebleLot = item ? Ref(dynamic_cast<BankLot*>(item.Get())) : nullptr;
    return purchasebleLot;
}
