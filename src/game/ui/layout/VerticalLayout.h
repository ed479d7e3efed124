#pragma once

#include "engine/base/Enum.h"
#include "game/ui/layout/Layout.h"

/// A layout of one column, with its first item on top.
class VerticalLayout : public Layout {
public:
    NAMED_ENUM(VerticalPositions, Top, Middle, Bottom);

    struct VerticalAlignItem : AlignItem {
        void Describe(Fields& field);
        float PaddedHeight() const { return paddingTop + Size().y + paddingBottom; }

        float paddingTop = 0;    ///< Despite its name, the gap below the item.
        float paddingBottom = 0; ///< The gap above it.
    };

    void Describe(Fields& field) override;
    void Align() override;
    void SnapTo(float snapPos, const Widget& widget) override;

    VerticalPositions position = VerticalPositions::Top;
    std::vector<VerticalAlignItem> objectsToAlign;

private:
    float BottomOfColumn() const;
};
