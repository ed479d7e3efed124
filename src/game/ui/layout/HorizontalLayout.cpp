/*
 * Sums the padded widths of the active items, picks a starting edge from the reference area, and
 * walks the list moving each active item to its place. Left, Center and Right share one walk from
 * left to right, while Width uses another that starts at the right edge. Besides the occasions of
 * the base class, a hangar tick can trigger it.
 */
#include "game/ui/layout/HorizontalLayout.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/layout/Placing.h"

REGISTER_COMPONENT(HorizontalLayout);

void HorizontalLayout::HorizontalAlignItem::Describe(Fields& field)
{
    AlignItem::Describe(field);
    field("paddingLeft", paddingLeft);
    field("paddingRight", paddingRight);
}

void HorizontalLayout::Describe(Fields& field)
{
    Layout::Describe(field);
    field("position", position);
    field("objectsToAlign", objectsToAlign);
    field("OnHangarTickAlign", onHangarTickAlign);
}

void HorizontalLayout::OnWake()
{
    Layout::OnWake();
    if (broker)
        broker->Receive<HangarTimerTickMessage>().Subscribe(BIND(OnHangarTick));
}

void HorizontalLayout::OnHangarTick()
{
    if (onHangarTickAlign)
        Align();
}

void HorizontalLayout::Align()
{
    if (!HasReferenceArea(alignOn, Object()))
        return;
    // This comes before the measuring, since an area or items below this object move along with
    // it.
    Placing::SetLocal(Object(), Placing::X, 0);

    float width = 0;
    // IsActive also rules out an item without a widget, whose width could not be read.
    for (const HorizontalAlignItem& item : objectsToAlign)
        width += item.IsActive() ? item.PaddedWidth() : 0;

    const Bounds area = alignOn->WorldBounds();
    switch (position) {
    case HorizontalPositions::Left:
        return PlaceFrom(area.Min().x);
    case HorizontalPositions::Center:
        return PlaceFrom(area.center.x - width / 2);
    case HorizontalPositions::Right:
        return PlaceFrom(area.Max().x - width);
    case HorizontalPositions::Width:
        return Spread(area.Max().x, area.size.x - width);
    }
}

// With left at 0 and two items 30 wide with paddings of 5, the left edges land at 5 and 45.
void HorizontalLayout::PlaceFrom(float left)
{
    for (const HorizontalAlignItem& item : objectsToAlign) {
        if (item.IsActive()) {
            SnapTo(left + item.paddingLeft, *item.objectToAlign);
            left += item.PaddedWidth();
        }
    }
}

void HorizontalLayout::Spread(float right, float freeWidth)
{
    // Hidden items keep their share of the gaps.
    const float gap = objectsToAlign.size() > 1 ? freeWidth / (objectsToAlign.size() - 1) : 0;
    // The first item of the list ends up rightmost. Three unpadded items of 40 in an area from 0
    // to 200 have a gap of 40, and their left edges land at 160, 80 and 0.
    for (const HorizontalAlignItem& item : objectsToAlign) {
        if (item.IsActive()) {
            SnapTo(right - item.Size().x - item.paddingRight, *item.objectToAlign);
            right -= gap + item.PaddedWidth();
        }
    }
}

void HorizontalLayout::SnapTo(float snapPos, const Widget& widget)
{
    // Moving by the distance between the present and the wanted left edge makes the widget's pivot
    // irrelevant.
    Placing::Shift(widget.Object(), Placing::X, snapPos - widget.WorldBounds().Min().x);
}
