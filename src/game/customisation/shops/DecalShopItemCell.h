#pragma once

#include "game/shop/pages/BodykitShopItemCell.h"

/// The cell of a weapon.
class DecalShopItemCell : public BodykitShopItemCell {
public:
    Ref<ShopPageBase> RelatedShopWindow() const override;
    /// Shows the description up to its first underscore, or without one the name of the picture.
    void SetDescriptionLabels(const std::string& text) override;
};
