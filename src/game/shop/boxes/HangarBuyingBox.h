#pragma once

#include "game/Engine.h"
#include "game/shop/prices/Price.h"

#include <optional>

class ActivatedUpDownButton;

namespace engine {
class Label;
}

/// The action box with a price and a button that pays it.
class HangarBuyingBox : public Component {
public:
    void Describe(Fields& field) override;

    virtual void Initialize() {}

    const std::optional<::Price>& Price() const { return price; }
    /// None hides the price.
    virtual void SetPrice(const std::optional<::Price>& value);

    bool IsProductVip() const { return isProductVip; }
    void SetIsProductVip(bool value);

    /// The pages switch the button off while their request runs.
    void SetButtonActivated(bool activated);
    Ref<ActivatedUpDownButton> BtnBuy() const { return btnBuy; }

protected:
    /// An amount with the icons of both currencies.
    struct PriceWidgets {
        void DescribeAsOld(Fields& field);
        void Show(const std::optional<::Price>& shown) const;

        Ref<Label> label;
        Ref<SceneObject> silver;
        Ref<SceneObject> gold;
    };

    PriceWidgets priceWidgets;
    Ref<SceneObject> sprVip;

private:
    Ref<ActivatedUpDownButton> btnBuy;
    bool isProductVip = false;
    std::optional<::Price> price;
};
