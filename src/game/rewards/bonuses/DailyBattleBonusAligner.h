#pragma once

#include "game/Engine.h"

#include <vector>

class DailyBattleBonusItem;
namespace engine {
class ScrollArea;
}

/// Lays the days of the daily battle bonus out in rows of a scrolling grid.
class DailyBattleBonusAligner : public Component {
public:
    void Describe(Fields& field) override;

    void Initialize(const DailyBattleBonusItem& itemTemplate, int itemsCount);
    void AlignItem(const Ref<DailyBattleBonusItem>& item);
    Vector3 GetPositionByIndex(int index) const;
    /// Brings the row of the item into view; a single row never scrolls.
    void ScrollToItem(int index);
    void UpdateContentLength(float extraPadding);
    void ChangePaddingForContent(bool extended, int currentDayIndex);
    void DestroyAllItems();

    Ref<SceneObject> Content() const;
    int RowsCount() const { return _rowsCount; }
    float ScrollValue() const;

private:
    Ref<ScrollArea> _scrollArea;
    int _columnsCount = 1;
    float _leftPadding = 0;
    float _topPadding = 0;
    float _bottomPadding = 0;
    float _horizontalOffset = 0;
    float _verticalOffset = 0;
    float _extraBottomPadding = 0;

    std::vector<Ref<DailyBattleBonusItem>> _bonusItems;
    Vector2 _itemSizeWithOffset{};
    Vector2 _itemHalfSize{};
    int _itemsCount = 0;
    int _rowsCount = 0;
};
