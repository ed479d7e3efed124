#pragma once

#include "game/Engine.h"
#include "game/shop/prices/Price.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Shows a price: its coin, and its amount in the colour of that currency.
class PriceRenderer : public Component {
public:
    void Describe(Fields& field) override;

    const Price& GetPrice() const { return price; }
    void SetPrice(const Price& value);
    void SetSpriteCoins(const std::string& picture);

    Ref<Sprite> sprCoins;
    Ref<Label> amount;

protected:
    virtual void UpdateElements();
    void ShowAmount();

private:
    Price price;
};
