#pragma once

#include "game/Engine.h"

class ScrollableItem;
class ScrollableItemsBehaviour;

/// Makes the items of a list from templates, and has its behaviour place them.
class ItemsPanel : public Component {
public:
    void Describe(Fields& field) override;

    /// The content of the behaviour's scroll area, if it has one.
    virtual Ref<SceneObject> Parent() const;
    virtual Ref<ScrollableItemsBehaviour> GetScrollableItemsBehaviour() const { return scrollableBehaviour; }

    /// Neither places nor lists the item. None without a template.
    Ref<ScrollableItem> Create(const Ref<SceneObject>& prefab) const;

    /// Appends an item. After the last one, call the behaviour's `UpdateContentLength`.
    virtual Ref<ScrollableItem> CreateLotByGivenPrefab(const Ref<SceneObject>& prefab);

    /// In the order of their making. Whoever destroys one takes it out.
    std::vector<Ref<ScrollableItem>> scrollableItems;

private:
    Ref<ScrollableItemsBehaviour> scrollableBehaviour;
    Ref<SceneObject> parent;
};
