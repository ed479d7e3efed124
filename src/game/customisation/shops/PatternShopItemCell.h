#pragma once

#include "game/shop/pages/BodykitShopItemCell.h"

/// The cell of a camouflage pattern.
class PatternShopItemCell : public BodykitShopItemCell {
public:
    Ref<ShopPageBase> RelatedShopWindow() const override;
};
