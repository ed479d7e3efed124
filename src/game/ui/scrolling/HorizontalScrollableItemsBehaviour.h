#pragma once

#include "game/ui/scrolling/ScrollableItemsBehaviour.h"

/// Places the active items in one row, without gaps where others are hidden.
class HorizontalScrollableItemsBehaviour : public ScrollableItemsBehaviour {
public:
    void ItemsReposition() override;
    void UpdateContentLength() override;
    Vector3 GetPos(int index, Vector2 size) const override;
};
