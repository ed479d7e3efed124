/*
 * Fills one cell of a shop strip from an item and passes taps on to the page that owns it. Set
 * stores the item, places the cell through SetScrollableArea and then updates the optional parts,
 * each only if the template has it. The position comes from an offset shared by all cells, so
 * cells must be set in display order, after ResetCellOffset has started a new strip.
 */
#include "game/shop/pages/ShopItemCell.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/shop/pages/ShopPage.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

void ShopItemCell::Describe(Fields& field)
{
    field.Required("toggle", toggle);
    field("lockScript", lockScript);
    field("sprImage", sprImage);
    field("sprLockedImage", sprLockedImage);
    field("icoVipObject", icoVipObject);
    field("lblLockedUntilLevel", lblLockedUntilLevel);
    field("unblockedItemAttention", unblockedItemAttention);
    field("saleSticker", saleSticker);
    field("descriptionLabels", descriptionLabels);
    field.Required("bgCollider", bgCollider);
    field("priceTag", priceTag);
}

void ShopItemCell::Set(const std::shared_ptr<IShopItemData>& item)
{
    shopItem = item;
    SetScrollableArea(RelatedShopWindow()->ScrollableArea());
    toggle->Object().SetName(ButtonNamePrefix() + "_" + std::to_string(item->Id()));
    // Removing the handler first keeps it attached once when Set runs again on the same cell;
    // otherwise one tap would be handled twice.
    toggle->Item()->clicked -= BIND(OnTapped);
    toggle->Item()->clicked += BIND(OnTapped);
    SetDescriptionLabels(item->Description());

    const bool isLocked = item->LockCondition();
    if (lockScript)
        lockScript->SetActivated(!isLocked);
    if (lblLockedUntilLevel && isLocked)
        lblLockedUntilLevel->SetText(std::to_string(item->AvailabilityLevel()));
    if (icoVipObject)
        icoVipObject->SetActive(item->IsForVip());
    // Items of level 1 are available from the start, so they never count as newly unlocked.
    if (unblockedItemAttention)
        unblockedItemAttention->SetActive(item->AvailabilityLevel() != 1 && item->IsUnblockedRecently() && !isLocked);
    if (priceTag) {
        // An item without a price gets an empty Price, which is false as a bool and hides the tag.
        const Price price = item->Price().value_or(Price());
        priceTag->Object().SetActive(bool(price));
        priceTag->SetPrice(price);
    }
}

void ShopItemCell::SetDescriptionLabels(const std::string& text)
{
    for (const Ref<Label>& label : descriptionLabels) {
        if (label)
            label->SetText(text);
    }
}

void ShopItemCell::SetScrollableArea(const Ref<ScrollArea>& area)
{
    const float width = bgCollider->Size().x;
    Object().SetParent(area->Content(), Keep::Local);
    // The cell's x is its centre. With a spacing of 2 and widths of 100, the first cell is centred
    // at 2 + 50 = 52 and the offset becomes 104; the second is centred at 154 and the offset
    // becomes 206. The content length follows the offset, so it includes a gap after the last
    // cell.
    Object().SetLocalPosition({cellOffsetX + width / 2, -area->Size().y / 2, -1});
    cellOffsetX += width + CELL_SPACING;
    area->SetContentLength(cellOffsetX);
}

void ShopItemCell::DisableItemAttentionArrow()
{
    // The mark of a locked item is left alone, so it is not used up before the item can be had.
    if (!unblockedItemAttention || !unblockedItemAttention->IsActiveSelf() || shopItem->LockCondition())
        return;
    unblockedItemAttention->SetActive(false);
    // The item is told as well as the widget, because Set would otherwise show the mark again when
    // the strip is rebuilt.
    shopItem->SetIsUnblockedRecently(false);
}

void ShopItemCell::OnTapped()
{
    DisableItemAttentionArrow();
    const Ref<ShopPageBase> page = RelatedShopWindow();
    // The page names its own handler, so the cell needs no knowledge of the concrete page.
    page->CallMethod(page->OnToggleMethodName(), {toggle});
}
