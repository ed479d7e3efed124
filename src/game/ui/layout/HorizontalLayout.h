/*
 * Declares a row whose items carry their own left and right paddings, and whose placement within
 * the reference area follows one of four positions.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "game/ui/layout/Layout.h"

/// A layout of one row.
class HorizontalLayout : public Layout {
public:
    /// `Width` spreads the items over the whole area, from right to left.
    NAMED_ENUM(HorizontalPositions, Left, Center, Right, Width);

    struct HorizontalAlignItem : AlignItem {
        void Describe(Fields& field);
        // The widget must be set, as its bounds are read here; check IsActive first.
        float PaddedWidth() const { return paddingLeft + Size().x + paddingRight; }

        float paddingLeft = 0;
        float paddingRight = 0;
    };

    void Describe(Fields& field) override;
    void Align() override;
    void SnapTo(float snapPos, const Widget& widget) override;

    HorizontalPositions position = HorizontalPositions::Left;
    std::vector<HorizontalAlignItem> objectsToAlign;
    // When set, the row is also aligned at every hangar timer tick.
    bool onHangarTickAlign = false;

protected:
    void OnWake() override;

private:
    void OnHangarTick();
    void PlaceFrom(float left);
    void Spread(float right, float freeWidth);
};
