#pragma once

#include "game/bank/kits/BaseKitPage.h"

namespace engine {
class Touchable;
}

/// The details page of a base kit with a unit: what it gives, its price beside the former one, and the buy button.
class BaseKitInfoPage : public BaseKitPage {
public:
    static constexpr const char* TEXT_BASE_COLOR_PREFIX = "";

    void Describe(Fields& field) override;

    void OnBuy();
    void OnExitClicked();
    void OnExit();
    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateElements() override;
    void TimeIsUp() override;

private:
    void UpdatePrices();
    void UpdatePurchaseCount();

    Ref<Touchable> btnExit;
    Ref<Label> lblMainText;
    Ref<Label> lblOldPriceValue;
    Ref<Label> lblNewPriceValue;
    Ref<Label> lblPurchaseCount;
    Ref<Label> lblProfit;
};
