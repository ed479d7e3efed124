#pragma once

#include "game/bank/BankLotBase.h"
#include "game/bank/kits/IKitsLot.h"

class NewbieKitModel;

namespace engine {
class Label;
class Touchable;
} // namespace engine

/// The bank's lot of a newbie kit: its title, the time that it is still sold, and the way to its details.
class GoodsKit : public BankLotBase, public IKitsLot<NewbieKitModel> {
public:
    void Describe(Fields& field) override;

    /// The first parameter is the model; anything else leaves the lot without one.
    void Initialize(const std::vector<std::any>& parameters) override;
    void UpdateDataModel(const std::shared_ptr<NewbieKitModel>& model) override;
    void ShowDetails();
    /// The buy button, which is named after the kit's product; the bank buys it.
    void OnItemPurchaseClick(Ref<Touchable> clicked);

    const std::shared_ptr<NewbieKitModel>& Model() const { return model; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Redraw();
    void Tick();

    Ref<Label> lblHeader;
    Ref<Label> lblTimeRemains;
    Ref<Label> lblDisplayedAmount;
    /// The kit's price in real money, on its buy button.
    Ref<Label> lblPrice;
    std::shared_ptr<NewbieKitModel> model;
};
