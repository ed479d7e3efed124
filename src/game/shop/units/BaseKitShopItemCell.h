#pragma once

#include "game/shop/units/VehicleShopItemCell.h"

class BaseKitModel;
class IMessageBrokerGlobal;

/// The cell of a unit that is sold in a kit, with the time for which the kit is still on offer.
class BaseKitShopItemCell : public VehicleShopItemCell {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    /// Also takes the first base kit that sells the unit.
    void Set(const std::shared_ptr<IShopItemData>& item) override;
    void SetKit(std::shared_ptr<BaseKitModel> kit);

private:
    void OnWake() override;
    void InfinityCheck();
    void UpdateTimeRemains();

    Ref<Label> lblTimeRemains;
    Ref<IMessageBrokerGlobal> broker;
    std::shared_ptr<BaseKitModel> baseKitModel;
};
