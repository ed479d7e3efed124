#include "game/shop/pages/BodykitShopItemCell.h"

#include "engine/widgets/Sprite.h"
#include "game/customisation/bodykits/Bodykit.h"

void BodykitShopItemCell::Set(const std::shared_ptr<IShopItemData>& item)
{
    ShopItemCell::Set(item);

    const Ref<Sprite> icon = GetItem<Bodykit>()->IconSprite();
    for (const Ref<Sprite>& image : {sprImage, sprLockedImage}) {
        if (image && icon)
            image->SetPicture(icon->Sheet(), icon->PictureName());
    }
}
