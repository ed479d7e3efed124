/*
 * Holds the spacing and item access that concrete layouts share, and leaves the placing to their
 * `ItemsReposition`. The items themselves belong to the panel's list, which is read afresh on each
 * call.
 */
#include "game/ui/scrolling/ScrollableItemsBehaviour.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/ui/scrolling/ItemsPanel.h"
#include "game/ui/scrolling/ScrollableItem.h"

void ScrollableItemsBehaviour::Describe(Fields& field)
{
    field("ItemsPanel", itemsPanel);
    field("leftPadding", leftPadding);
    field("topPadding", topPadding);
    field("horizontalOffset", horizontalOffset);
    field("verticalOffset", verticalOffset);
    field("scrollableArea", scrollableArea);
}

Ref<ScrollArea> ScrollableItemsBehaviour::ScrollableArea() const
{
    // Falls back to a scroll area on the same object when none is assigned.
    return scrollableArea ? scrollableArea : Object().Get<ScrollArea>();
}

const std::vector<Ref<ScrollableItem>>& ScrollableItemsBehaviour::Items() const
{
    return itemsPanel->scrollableItems;
}

void ScrollableItemsBehaviour::SetActiveBankLot(int lotIndex, bool activate)
{
    if (!Items().empty())
        SetActiveBankLot(&ItemAt(Items(), lotIndex)->Object(), activate);
}

void ScrollableItemsBehaviour::SetActiveBankLot(const Ref<SceneObject>& lot, bool activate)
{
    // An unchanged state returns early, which spares a needless repositioning.
    if (Items().empty() || lot->IsActiveSelf() == activate)
        return;
    lot->SetActive(activate);
    // Has to follow `SetActive`, because a layout may skip inactive items when it counts places.
    ItemsReposition();
}
