/*
 * Ties a pattern's cell to the pattern page that the shop manager holds, in place of another
 * shop's page.
 */
#include "game/customisation/shops/PatternShopItemCell.h"

#include "engine/content/Fields.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/shop/ShopManager.h"

REGISTER_COMPONENT(PatternShopItemCell);

Ref<ShopPageBase> PatternShopItemCell::RelatedShopWindow() const
{
    return ShopManager::Instance()->patternShop;
}
