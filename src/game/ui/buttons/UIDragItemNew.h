#pragma once

#include "engine/widgets/Control.h"
#include "game/Engine.h"

/// Moves an object with the finger that presses the item, so that the grabbed point stays under it.
class UIDragItemNew : public Control {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Grab();
    void Follow();
    void LetGo();

    Ref<SceneObject> targetTransform;
    Ref<Touchable> source;
    Vector2 offset{}; ///< From the finger to the target.
    bool isBtnActive = false;
};
