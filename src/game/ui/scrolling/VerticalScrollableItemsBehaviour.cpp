/*
 * Lays items out in fixed cells, left to right and then downwards, and gives the scroll area the
 * length of the rows.
 */
#include "game/ui/scrolling/VerticalScrollableItemsBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/ui/scrolling/ScrollableItem.h"

REGISTER_COMPONENT(VerticalScrollableItemsBehaviour);

void VerticalScrollableItemsBehaviour::Describe(Fields& field)
{
    ScrollableItemsBehaviour::Describe(field);
    field("cols", cols);
}

Vector3 VerticalScrollableItemsBehaviour::GetPos(int index, Vector2 size) const
{
    const int column = index % Columns();
    const int row = index / Columns();
    // Half the size leads from the cell's corner to its middle, and y falls as rows go down. With
    // 3 columns, index 4 is in column 1 of row 1.
    return {leftPadding + size.x / 2 + column * (size.x + horizontalOffset),
            -topPadding - size.y / 2 - row * (size.y + verticalOffset), 0};
}

void VerticalScrollableItemsBehaviour::UpdateContentLength()
{
    if (!ScrollableArea())
        return;

    float length = 0;
    // The first item of a row stands for the height of the whole row.
    for (std::size_t i = 0; i < Items().size(); i += Columns())
        length += Items()[i]->Size().y + verticalOffset;
    ScrollableArea()->SetContentLength(length);
}
