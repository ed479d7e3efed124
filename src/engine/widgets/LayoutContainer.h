#pragma once

#include "engine/widgets/LayoutRect.h"

#include <vector>

namespace engine {

/// Lines up layout rectangles, each at its own size, rightwards or downwards from its object's origin.
class LayoutContainer : public LayoutRect {
public:
    LayoutContainer();
    void Describe(Fields& field) override;

    /// These make the item a child of the container and refresh it. An index beyond the list appends.
    void Add(const Ref<LayoutRect>& item);
    void Insert(int index, const Ref<LayoutRect>& item);
    /// The item's object stays where it is.
    void Remove(const Ref<LayoutRect>& item);
    int Count() const;
    /// In their order, the dead ones too.
    const std::vector<Ref<LayoutRect>>& Items() const { return items; }
    void SetVertical(bool value) { vertical = value; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    /// Places the active items again and takes their size.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    std::vector<Ref<LayoutRect>> items;
    bool vertical = false;
    float spacing = 0;
};

} // namespace engine
