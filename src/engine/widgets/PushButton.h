#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Shows the state of its item by switching objects, each of which is optional. The click is the item's.
class PushButton : public Control {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> upObject;
    Ref<SceneObject> downObject;
    Ref<SceneObject> hoverObject;
    Ref<SceneObject> disabledObject; ///< Shown while the item is disabled.

protected:
    /// A class that overrides this calls it too.
    void OnEnable() override;

    virtual void ShowState();

private:
    void OnItemChanged();

    bool listens = false;
};

} // namespace engine
