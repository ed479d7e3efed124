#pragma once

#include "game/Engine.h"

class ItemsPanel;
class ScrollableItem;
namespace engine {
class ScrollArea;
}

/// Knows where the items of a panel go, and how long they make its scroll area.
class ScrollableItemsBehaviour : public Component {
public:
    void Describe(Fields& field) override;

    virtual void ItemsReposition() = 0;
    virtual void UpdateContentLength() = 0;
    virtual Vector3 GetPos(int index, Vector2 size) const = 0;

    /// Shows or hides an item, and places all of them again if that is a change.
    void SetActiveBankLot(int lotIndex, bool activate);
    void SetActiveBankLot(const Ref<SceneObject>& lot, bool activate);

    float LeftPadding() const { return leftPadding; }
    float TopPagging() const { return topPadding; }
    float HorizontalOffset() const { return horizontalOffset; }
    float VerticalOffset() const { return verticalOffset; }

    /// The one that content names, or else that of this object; or none.
    Ref<ScrollArea> ScrollableArea() const;

    Ref<ItemsPanel> itemsPanel;

protected:
    const std::vector<Ref<ScrollableItem>>& Items() const;

    float leftPadding = 0;
    float topPadding = 0;
    float horizontalOffset = 0;
    float verticalOffset = 0;

private:
    Ref<ScrollArea> scrollableArea;
};
