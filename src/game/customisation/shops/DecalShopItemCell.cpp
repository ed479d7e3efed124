/*
 * Gives a decal's cell its shop page and its label, taken from the description or else from the
 * picture's name.
 */
#include "game/customisation/shops/DecalShopItemCell.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/shop/ShopManager.h"

REGISTER_COMPONENT(DecalShopItemCell);

Ref<ShopPageBase> DecalShopItemCell::RelatedShopWindow() const
{
    return ShopManager::Instance()->decalShop;
}

void DecalShopItemCell::SetDescriptionLabels(const std::string& text)
{
    if (!text.empty()) {
        BodykitShopItemCell::SetDescriptionLabels(text.substr(0, text.find('_')));
        return;
    }

    constexpr std::size_t ID_PREFIX_LENGTH = 3; // As in "04_battle_rifle".
    const std::string& picture = sprImage->PictureName();
    // "04_battle_rifle" loses three characters and becomes "battle rifle". The min matters for
    // shorter names, where substr would throw.
    BodykitShopItemCell::SetDescriptionLabels(
        Text::Replace(picture.substr(std::min(ID_PREFIX_LENGTH, picture.size())), "_", " "));
}
