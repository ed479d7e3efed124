#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "game/ui/layout/UniAlignerBase.h"

namespace engine {
class LayoutRect;
}

/// Keeps widgets and layout rectangles in a row, or a column, within the bounds of a widget.
class UniAligner : public UniAlignerBase {
public:
    /// In a column `Left` is the top and `Right` the bottom. `Width` spreads the items over the whole area.
    NAMED_ENUM(Positions, Left, Center, Right, Width);

    struct UniAlignerItem : IAlignerItem {
        void Describe(Fields& field);
        Ref<SceneObject> GetObject() const override;

        Bounds WorldBounds() const;
        Vector3 Size() const { return WorldBounds().size; }
        Vector3 MinBounds() const { return WorldBounds().Min(); }
        Vector3 MaxBounds() const { return WorldBounds().Max(); }

        Ref<Widget> objectToAlign;
        Ref<LayoutRect> layout; ///< Counts without a widget.
        float paddingBefore = 0;
        float paddingAfter = 0;
    };

    void Describe(Fields& field) override;

    void Align() override;
    void AddItem(const Ref<Widget>& renderer, float paddingBefore, float paddingAfter, int index = AT_END) override;
    void AddItem(const Ref<LayoutRect>& layout, float paddingBefore, float paddingAfter, int index = AT_END);
    std::vector<Ref<SceneObject>> GetItemsList() const override;
    bool IsVertical() const override { return isVertical; }
    void Clear() override { objectsToAlign.clear(); }

    /// The length of the visible items with their paddings, at every alignment.
    Event<float> contentLengthCalculated;

    Ref<Widget> alignOn;
    Positions position = Positions::Left;
    bool isVertical = false;
    std::vector<UniAlignerItem> objectsToAlign;

private:
    /// Where the first item begins, counted from the area's left or top edge, and the room between two items.
    struct Run {
        float start = 0;
        float gap = 0;
    };

    int AlongAxis() const;
    void Insert(UniAlignerItem item, float paddingBefore, float paddingAfter, int index);
    std::vector<UniAlignerItem> VisibleItems() const;
    Run PlanRun(const std::vector<UniAlignerItem>& items, float length, float room) const;
    void Snap(const UniAlignerItem& item, const Bounds& area, float distance) const;
};
