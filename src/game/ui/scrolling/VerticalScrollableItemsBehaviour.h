#pragma once

#include "game/ui/scrolling/ScrollableItemsBehaviour.h"

/// Places the items in a grid, row by row.
class VerticalScrollableItemsBehaviour : public ScrollableItemsBehaviour {
public:
    void Describe(Fields& field) override;

    /// An item keeps its cell, also while others are hidden.
    void ItemsReposition() override {}
    void UpdateContentLength() override;
    Vector3 GetPos(int index, Vector2 size) const override;

private:
    int Columns() const { return std::max(cols, 1); }

    int cols = 1;
};
