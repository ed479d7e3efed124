#pragma once

#include "game/Engine.h"

#include <string>

class IMessageBrokerGlobal;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One battle slot of the consumables page.
class ConsumableInventoryItem : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    int Id() const { return id; }
    void SetId(int consumableId);
    bool IsEmpty() const { return id < 0; }

    void UpdateSlot();
    /// The consumable's row takes it out, so that its check box follows.
    void ClickRemoveSelf();

private:
    Ref<Sprite> sprite;
    std::string emptyCellSpriteName;
    Ref<SceneObject> countWrapper;
    Ref<Label> lblCount;

    int id = -1;
    Ref<IMessageBrokerGlobal> broker;
};
