#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Touchable;
} // namespace engine

/// A line of a `ContextMenu`, which knows it by its object's name.
class ContextMenuItem : public Component {
public:
    void Describe(Fields& field) override;

    Ref<Label> textMesh;
    Ref<Touchable> uiItem; ///< On the label's object, which is a child of the item's.
};
