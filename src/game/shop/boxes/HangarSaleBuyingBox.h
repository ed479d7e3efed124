#pragma once

#include "game/shop/boxes/HangarBuyingBox.h"

/// The action box of a unit on sale: the list price crossed out beside that of the offer.
class HangarSaleBuyingBox : public HangarBuyingBox {
public:
    void Describe(Fields& field) override;

    /// Takes the list price.
    void SetPrice(const std::optional<::Price>& listPrice) override;
    void SetOldPrice(const std::optional<::Price>& value) { oldPriceWidgets.Show(value); }

private:
    PriceWidgets oldPriceWidgets;
};
