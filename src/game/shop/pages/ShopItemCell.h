#pragma once

#include "game/Engine.h"
#include "game/shop/catalogue/IShopItemData.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class ActivatedUpDownButton;
class PriceRenderer;
class SaleSticker;
class ShopPageBase;

namespace engine {
class HitBox;
class Label;
class ScrollArea;
class Sprite;
class ToggleButton;
} // namespace engine

/// One item in the strip of a shop page. The template "Hangar/Shop/Cell" has the parts that its fields name.
class ShopItemCell : public Component {
public:
    static constexpr float CELL_SPACING = 2;

    void Describe(Fields& field) override;

    virtual std::string ButtonNamePrefix() const = 0;
    virtual Ref<ShopPageBase> RelatedShopWindow() const = 0;
    /// Shows the item, and places the cell at the end of its page's strip.
    virtual void Set(const std::shared_ptr<IShopItemData>& item);
    virtual void SetDescriptionLabels(const std::string& text);

    static void ResetCellOffset() { cellOffsetX = CELL_SPACING; }
    void SetScrollableArea(const Ref<ScrollArea>& area);
    void DisableItemAttentionArrow();

    const std::shared_ptr<IShopItemData>& ShopItem() const { return shopItem; }

    /// Throws for an item of another class.
    template <class T>
    std::shared_ptr<T> GetItem() const
    {
        const std::shared_ptr<T> item = std::dynamic_pointer_cast<T>(shopItem);
        if (shopItem && !item)
            throw std::invalid_argument("The cell holds another kind of item");
        return item;
    }

    Ref<ToggleButton> toggle;
    Ref<ActivatedUpDownButton> lockScript; ///< Activated while the item is not locked.
    Ref<Sprite> sprImage;
    Ref<Sprite> sprLockedImage;
    Ref<SceneObject> icoVipObject;
    Ref<Label> lblLockedUntilLevel;
    Ref<SceneObject> unblockedItemAttention;
    Ref<SaleSticker> saleSticker;
    std::vector<Ref<Label>> descriptionLabels;
    Ref<HitBox> bgCollider; ///< Its width is the cell's.
    Ref<PriceRenderer> priceTag;

private:
    void OnTapped();

    static inline float cellOffsetX = CELL_SPACING; ///< The left edge of the next cell.

    std::shared_ptr<IShopItemData> shopItem;
};
