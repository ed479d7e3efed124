#include "game/shop/pages/BodykitShopItemCell.h"

#include "engine/widgets/Sprite.h"
#include "game/customisation/bodykits/Bodykit.h"

#include <stdexcept>

void BodykitShopItemCell::Set(const std::shared_ptr<IShopItemData>& item)
{
    const auto bodykit = std::dynamic_pointer_cast<Bodykit>(item);
    if (!bodykit)
        throw std::invalid_argument("A pattern or weapon cell takes only a pattern or a weapon");

    // The picture comes first: a weapon cell without a description takes its caption from it.
    const Ref<Sprite>& icon = bodykit->IconSprite();
    if (sprImage && icon)
        sprImage->SetPicture(icon->Sheet(), icon->PictureName());
    ShopItemCell::Set(item);
    if (sprLockedImage && icon)
        sprLockedImage->SetPicture(icon->Sheet(), icon->PictureName());
}
