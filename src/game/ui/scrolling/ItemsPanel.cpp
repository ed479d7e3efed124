/*
 * Copies templates into the list's parent and keeps the resulting items in order. The behaviour
 * supplies both the parent and the position, so it has to be set before items are made.
 */
#include "game/ui/scrolling/ItemsPanel.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/ui/scrolling/ScrollableItem.h"
#include "game/ui/scrolling/ScrollableItemsBehaviour.h"

REGISTER_COMPONENT(ItemsPanel);

void ItemsPanel::Describe(Fields& field)
{
    field("scrollableBehaviour", scrollableBehaviour);
    field("parent", parent);
}

Ref<SceneObject> ItemsPanel::Parent() const
{
    const Ref<ScrollArea> area = GetScrollableItemsBehaviour()->ScrollableArea();
    return area ? area->Content() : parent;
}

Ref<ScrollableItem> ItemsPanel::Create(const Ref<SceneObject>& prefab) const
{
    return prefab ? prefab->Copy({.parent = Parent()})->Get<ScrollableItem>() : nullptr;
}

Ref<ScrollableItem> ItemsPanel::CreateLotByGivenPrefab(const Ref<SceneObject>& prefab)
{
    const Ref<ScrollableItem> item = Create(prefab);
    if (item) {
        // The count before the append is the new item's own index, so `GetPos` counts just the
        // items ahead of it. Appending first would shift the index by one.
        item->SetPosition(GetScrollableItemsBehaviour()->GetPos(CountOf(scrollableItems), item->Size()));
        scrollableItems.push_back(item);
    }
    return item;
}
