/*
 * Callers hand over a Price or a ready text, and show or hide the whole display through one
 * wrapper object.
 */
#pragma once

#include "game/Engine.h"
#include "game/shop/prices/Price.h"

class IMessageBrokerGlobal;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Shows a former price, or any other text, crossed out.
class OldPriceRenderer : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    const Price& OldPrice() const { return oldPrice; }
    void SetOldPrice(const Price& value);
    const std::string& OldPriceAmount() const;
    // Leaves OldPrice() at the value of the last SetOldPrice.
    void SetOldPriceAmount(const std::string& text);
    void SetActive(bool active) { wrapper->SetActive(active); }
    // Reads the wrapper's own flag, so it can be true under a hidden parent.
    bool IsShown() const { return wrapper->IsActiveSelf(); }

private:
    void StretchCrossingLine();

    Ref<Label> oldPriceAmount;
    Ref<Sprite> sprRedLine;
    Ref<Sprite> oldCurrencyCoins;
    Ref<SceneObject> wrapper;
    bool colorizeCrossedLineAsMoneyLabel = false;
    Price oldPrice;
};
