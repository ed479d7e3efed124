#pragma once

#include "game/Engine.h"

namespace engine {
class Touchable;
} // namespace engine

/// Names the items that stand for a button while it is activated and while it is not.
class SimulateClick : public Component {
public:
    void Describe(Fields& field) override;

    Ref<Touchable> item;
    Ref<Touchable> nonActivatedItem;
};
