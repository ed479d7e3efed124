#pragma once

#include "game/shop/boxes/HangarRentBox.h"

/// The action box of a pattern or weapon on sale: the list price crossed out beside that of the offer.
class HangarSaleRentBox : public HangarRentBox {
public:
    void Describe(Fields& field) override;

    /// Takes the list price.
    void SetPrice(const std::optional<::Price>& listPrice) override;
    void SetOldPrice(const std::optional<::Price>& value) { oldPriceWidgets.Show(value); }

private:
    PriceWidgets oldPriceWidgets;
};
