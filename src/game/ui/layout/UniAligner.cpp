/*
 * Lines up widgets and layout rectangles along one axis, chosen by isVertical, in three steps:
 * collect the visible items, plan a start and a gap from their total length, then snap them one
 * after another. Distances run from the left edge in a row and from the top edge in a column, so
 * both share the same arithmetic. The base class calls Align when a watched item changes; adding
 * or clearing items does not.
 */
#include "game/ui/layout/UniAligner.h"

#include "engine/content/Fields.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Widget.h"
#include "game/core/logging/Log.h"
#include "game/ui/layout/Layout.h"
#include "game/ui/layout/Placing.h"

REGISTER_COMPONENT(UniAligner);

void UniAligner::UniAlignerItem::Describe(Fields& field)
{
    field("objectToAlign", objectToAlign);
    field("layout", layout);
    field("paddingBefore", paddingBefore);
    field("paddingAfter", paddingAfter);
}

Ref<SceneObject> UniAligner::UniAlignerItem::GetObject() const
{
    if (objectToAlign)
        return &objectToAlign->Object();
    return layout ? &layout->Object() : nullptr;
}

Bounds UniAligner::UniAlignerItem::WorldBounds() const
{
    if (objectToAlign)
        return objectToAlign->WorldBounds();
    // An item with neither target has empty bounds, so its size of 0 keeps it out of the row.
    return layout ? layout->WorldBounds() : Bounds{};
}

void UniAligner::Describe(Fields& field)
{
    field("alignOn", alignOn);
    field("position", position);
    field("isVertical", isVertical);
    field("objectsToAlign", objectsToAlign);
}

void UniAligner::AddItem(const Ref<Widget>& renderer, float paddingBefore, float paddingAfter, int index)
{
    if (!renderer)
        return Log::Error("Cant add item to UniAligner! Renderer is NULL.");
    UniAlignerItem item;
    item.objectToAlign = renderer;
    Insert(item, paddingBefore, paddingAfter, index);
}

void UniAligner::AddItem(const Ref<LayoutRect>& layout, float paddingBefore, float paddingAfter, int index)
{
    if (!layout)
        return Log::Error("Cant add item to UniAligner! _layout is NULL.");
    UniAlignerItem item;
    item.layout = layout;
    Insert(item, paddingBefore, paddingAfter, index);
}

void UniAligner::Insert(UniAlignerItem item, float paddingBefore, float paddingAfter, int index)
{
    // With 3 items, the places -1 to 3 are accepted; both -1 and 3 append.
    if (index < AT_END || index > std::ssize(objectsToAlign))
        throw std::out_of_range(fmt::format("An aligner of {} items has no place {}", objectsToAlign.size(), index));

    item.paddingBefore = paddingBefore;
    item.paddingAfter = paddingAfter;
    objectsToAlign.insert(index == AT_END ? objectsToAlign.end() : objectsToAlign.begin() + index, item);
    // Both AddItem overloads have refused null, so there is an object here. Label changes are not
    // hooked by this call, only showing and hiding.
    ListenTo(*item.GetObject());
}

std::vector<Ref<SceneObject>> UniAligner::GetItemsList() const
{
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(objectsToAlign.size());
    // An item without a target gives a null entry, which callers must expect.
    for (const UniAlignerItem& item : objectsToAlign)
        objects.push_back(item.GetObject());
    return objects;
}

void UniAligner::Align()
{
    if (!HasReferenceArea(alignOn, Object()))
        return;
    const int axis = AlongAxis();
    // This comes before the measuring, since an area or items below this object move along with
    // it.
    Placing::SetLocal(Object(), axis, 0);

    const auto paddedLength = [axis](const UniAlignerItem& item) {
        return item.paddingBefore + item.Size()[axis] + item.paddingAfter;
    };
    // This is a copy, so the run keeps to the same items even if a listener of
    // contentLengthCalculated changes the list.
    const std::vector<UniAlignerItem> items = VisibleItems();
    float length = 0;
    for (const UniAlignerItem& item : items)
        length += paddedLength(item);

    // A listener may fit the area to the content, so it is measured afterwards.
    contentLengthCalculated(length);
    const Bounds area = alignOn->WorldBounds();
    auto [cursor, gap] = PlanRun(items, length, area.size[axis]);
    for (const UniAlignerItem& item : items) {
        Snap(item, area, cursor + item.paddingBefore);
        cursor += gap + paddedLength(item);
    }
}

int UniAligner::AlongAxis() const
{
    return isVertical ? Placing::Y : Placing::X;
}

std::vector<UniAligner::UniAlignerItem> UniAligner::VisibleItems() const
{
    std::vector<UniAlignerItem> visible;
    for (const UniAlignerItem& item : objectsToAlign) {
        const Ref<SceneObject> itemObject = item.GetObject();
        // Unlike in a Layout, a hidden parent hides the item too. An item left out here takes its
        // paddings with it and has no share in the gaps.
        if (itemObject && itemObject->IsActiveInScene() && item.Size()[AlongAxis()] > 0)
            visible.push_back(item);
    }
    return visible;
}

UniAligner::Run UniAligner::PlanRun(const std::vector<UniAlignerItem>& items, float length, float room) const
{
    switch (position) {
    case Positions::Left:
        break;
    // Content longer than the room gives a negative start and sticks out at both ends: room 100
    // and length 140 begin at -20.
    case Positions::Center:
        return {.start = (room - length) / 2};
    case Positions::Right:
        return {.start = room - length};
    case Positions::Width:
        // A single item would make the divisor below zero, so it is centred by its own size
        // instead.
        if (items.size() == 1)
            return {.start = (room - items[0].Size()[AlongAxis()]) / 2};
        // Three unpadded items of 50 in a room of 300 get a gap of 75 and begin at 0, 125 and 250.
        // With no items the gap goes unused.
        return {.gap = (room - length) / (std::ssize(items) - 1)};
    }
    return {};
}

void UniAligner::Snap(const UniAlignerItem& item, const Bounds& area, float distance) const
{
    // World y grows upwards, so a column subtracts the distance from the top. With the area's top
    // at 100, a distance of 30 and the item's top at 50, the shift is 20 and the item's top lands
    // at 70.
    const float shift =
        isVertical ? area.Max().y - distance - item.MaxBounds().y : area.Min().x + distance - item.MinBounds().x;
    Placing::Shift(*item.GetObject(), AlongAxis(), shift);
}
