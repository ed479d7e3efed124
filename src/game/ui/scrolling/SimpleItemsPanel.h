#pragma once

#include "game/ui/scrolling/ItemsPanel.h"
#include "game/ui/scrolling/ScrollableItem.h"

/// A panel whose items all come from one template.
class SimpleItemsPanel : public ItemsPanel {
public:
    void Describe(Fields& field) override;

    template <class T>
    Ref<T> CreateItem()
    {
        const Ref<ScrollableItem> item = CreateLotByGivenPrefab(lotPrefab);
        return item ? item->Object().Get<T>() : nullptr;
    }

    Ref<SceneObject> lotPrefab;
};
