/*
 * Stacks the active items of a column against the top, middle or bottom of a reference area. Align
 * measures the whole column first to find its bottom edge, then walks the items from last to first
 * and raises a cursor by their padded heights.
 */
#include "game/ui/layout/VerticalLayout.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/ui/layout/Placing.h"

#include <ranges>

REGISTER_COMPONENT(VerticalLayout);

void VerticalLayout::VerticalAlignItem::Describe(Fields& field)
{
    AlignItem::Describe(field);
    field("paddingTop", paddingTop);
    field("paddingBottom", paddingBottom);
}

void VerticalLayout::Describe(Fields& field)
{
    Layout::Describe(field);
    field("position", position);
    field("objectsToAlign", objectsToAlign);
}

void VerticalLayout::Align()
{
    if (!HasReferenceArea(alignOn, Object()))
        return;
    Placing::SetLocal(Object(), Placing::Y, 0);

    float cursor = BottomOfColumn();
    // The last item stands lowest, hence the reversed walk: with padded heights 10 and 20 and a
    // bottom of 0, the second item starts at 0 and the first at 20.
    for (const VerticalAlignItem& item : std::views::reverse(objectsToAlign)) {
        if (item.IsActive()) {
            SnapTo(cursor + item.paddingTop, *item.objectToAlign);
            cursor += item.PaddedHeight();
        }
    }
}

float VerticalLayout::BottomOfColumn() const
{
    float height = 0;
    for (const VerticalAlignItem& item : objectsToAlign)
        height += item.IsActive() ? item.PaddedHeight() : 0;

    const Bounds area = alignOn->WorldBounds();
    if (position == VerticalPositions::Top)
        return area.Max().y - height;
    return position == VerticalPositions::Middle ? area.center.y - height / 2 : area.Min().y;
}

void VerticalLayout::SnapTo(float snapPos, const Widget& widget)
{
    Placing::Shift(widget.Object(), Placing::Y, snapPos - widget.WorldBounds().Min().y);
}
