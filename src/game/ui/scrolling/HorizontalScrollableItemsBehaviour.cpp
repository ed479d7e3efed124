/*
 * Lays out the active items from left to right and sizes the scroll content to match. Hidden and
 * empty entries take no room, so positions have to be worked out again when an item is shown or
 * hidden.
 */
#include "game/ui/scrolling/HorizontalScrollableItemsBehaviour.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/ui/scrolling/ScrollableItem.h"

REGISTER_COMPONENT(HorizontalScrollableItemsBehaviour);

namespace {

bool IsActive(const Ref<ScrollableItem>& item)
{
    return item && item->Object().IsActiveSelf();
}

} // namespace

Vector3 HorizontalScrollableItemsBehaviour::GetPos(int index, Vector2 size) const
{
    const auto first = Items().begin();
    // The clamp allows an index equal to the count, which is the place of an item about to be
    // appended.
    const auto place = std::count_if(first, first + std::clamp(index, 0, CountOf(Items())), IsActive);
    // With a padding of 10, a width of 100, an offset of 5 and two active items before it, x is 10
    // + 50 + 2 * 105 = 270. This assumes that the items before it are equally wide.
    return {leftPadding + size.x / 2 + place * (size.x + horizontalOffset), -topPadding, 0};
}

void HorizontalScrollableItemsBehaviour::UpdateContentLength()
{
    if (!ScrollableArea())
        return;

    float length = leftPadding;
    for (const Ref<ScrollableItem>& item : Items())
        length += IsActive(item) ? item->Size().x + horizontalOffset : 0;
    ScrollableArea()->SetContentLength(length);
}

void HorizontalScrollableItemsBehaviour::ItemsReposition()
{
    for (int i = 0; i < CountOf(Items()); ++i) {
        if (const Ref<ScrollableItem> item = Items()[i])
            item->SetPosition(GetPos(i, item->Size()));
    }
    UpdateContentLength();
}
