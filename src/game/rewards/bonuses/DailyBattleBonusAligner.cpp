/*
 * Works out where each day's cell sits in a scrolling grid, how long the grid is and how far to
 * scroll it. Initialize must come first, because it stores the cell size and row count that the
 * positions, lengths and scroll values are built from. AlignItem places an item and remembers it
 * until DestroyAllItems destroys its object and empties the list.
 */
#include "game/rewards/bonuses/DailyBattleBonusAligner.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "game/rewards/bonuses/DailyBattleBonusItem.h"

#include <algorithm>

REGISTER_COMPONENT(DailyBattleBonusAligner);

void DailyBattleBonusAligner::Describe(Fields& field)
{
    field.Required("_scrollArea", _scrollArea);
    field("_columnsCount", _columnsCount);
    field("_leftPadding", _leftPadding);
    field("_topPadding", _topPadding);
    field("_bottomPadding", _bottomPadding);
    field("_horizontalOffset", _horizontalOffset);
    field("_verticalOffset", _verticalOffset);
    field("_extraBottomPadding", _extraBottomPadding);
}

Ref<SceneObject> DailyBattleBonusAligner::Content() const
{
    return _scrollArea->Content();
}

void DailyBattleBonusAligner::Initialize(const DailyBattleBonusItem& itemTemplate, int itemsCount)
{
    const Vector2 size = itemTemplate.ItemSize();
    _itemSizeWithOffset = size + Vector2(_horizontalOffset, _verticalOffset);
    _itemHalfSize = size * 0.5f;
    _itemsCount = itemsCount;
    const int columns = std::max(_columnsCount, 1);
    // Rounds up so that a part-filled last row counts: 30 items in 7 columns give 36 / 7 = 5 rows.
    _rowsCount = (itemsCount + columns - 1) / columns;
}

Vector3 DailyBattleBonusAligner::GetPositionByIndex(int index) const
{
    const int columns = std::max(_columnsCount, 1);
    const int row = index / columns;
    // Places the cell by its centre, hence the half size, and y falls with each row. With 7
    // columns, index 9 lands in row 1, column 2, both counted from 0.
    return {_leftPadding + _itemHalfSize.x + static_cast<float>(index % columns) * _itemSizeWithOffset.x,
            -_topPadding - _itemHalfSize.y - static_cast<float>(row) * _itemSizeWithOffset.y, 0};
}

// The item must be initialized already, since its day index picks the cell.
void DailyBattleBonusAligner::AlignItem(const Ref<DailyBattleBonusItem>& item)
{
    _bonusItems.push_back(item);
    item->Object().SetLocalPosition(GetPositionByIndex(item->DayIndex()));
}

void DailyBattleBonusAligner::ScrollToItem(int index)
{
    const int columns = std::max(_columnsCount, 1);
    // An index of -1 goes to the first item, and one past the end to the last.
    index = std::clamp(index, 0, std::max(_itemsCount - 1, 0));
    // Days that all fit in one row leave nothing to scroll, and nothing to divide by.
    const int row = index / columns;
    // Row 2 of 5 gives 2 / 4 = 0.5, and the last row gives 1.
    const float value = _rowsCount <= 1 ? 0 : static_cast<float>(row) / static_cast<float>(_rowsCount - 1);
    _scrollArea->SetValue(value);
}

float DailyBattleBonusAligner::ScrollValue() const
{
    return _scrollArea->Value();
}

void DailyBattleBonusAligner::UpdateContentLength(float extraPadding)
{
    _scrollArea->SetContentLength(_bottomPadding + _topPadding +
                                  _itemSizeWithOffset.y * static_cast<float>(_rowsCount) + extraPadding);
}

void DailyBattleBonusAligner::ChangePaddingForContent(bool extended, int currentDayIndex)
{
    // The length changes before the scroll value is set, so the current day is brought into view
    // for the new length.
    UpdateContentLength(extended ? _extraBottomPadding : 0);
    ScrollToItem(currentDayIndex);
}

void DailyBattleBonusAligner::DestroyAllItems()
{
    for (const Ref<DailyBattleBonusItem>& item : _bonusItems)
        if (item)
            item->Object().Destroy();
    _bonusItems.clear();
    UpdateContentLength(0);
}
