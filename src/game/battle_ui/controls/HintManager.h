#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
} // namespace engine

/// Shows an action's key beside its button.
class HintManager : public Component {
public:
    void Describe(Fields& field) override;
    /// Reads the key as it is now.
    void Initialize();

private:
    Ref<SceneObject> wrapper;
    Ref<Label> label;
    int actionId = 0;
};
