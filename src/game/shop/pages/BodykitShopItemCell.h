#pragma once

#include "game/shop/pages/ShopItemCell.h"

/// The cell of a pattern or a weapon, which shows the item's icon.
class BodykitShopItemCell : public ShopItemCell {
public:
    static constexpr const char* BUTTON_NAME_PREFIX = "btnBodykit";

    std::string ButtonNamePrefix() const override { return BUTTON_NAME_PREFIX; }
    void Set(const std::shared_ptr<IShopItemData>& item) override;
};
