#pragma once

#include "game/ui/scrolling/ItemsPanel.h"

class BankLot;
class BankLotBase;

/// A row of the bank that makes the lot of a free unit and purchasable lots from two templates.
class BankLotsPanel : public ItemsPanel {
public:
    void Describe(Fields& field) override;

    Ref<BankLotBase> FreeVehicleLot() const { return freeVehicleLot; }
    Ref<BankLot> PurchasebleLot() const { return purchasebleLot; }

    void CreateFreeVehicleLot();
    Ref<BankLot> CreatePurchasebleLot();

private:
    Ref<SceneObject> freeVehicleLotsPrefab;
    Ref<SceneObject> purchasebleLotsPrefab;
    Ref<BankLotBase> freeVehicleLot;
    Ref<BankLot> purchasebleLot;
};
