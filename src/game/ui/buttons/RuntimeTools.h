#pragma once

#include "game/Engine.h"

namespace engine {
class Touchable;
}

/// Binds actions to the clicks of buttons, and collects what undoes that.
class RuntimeTools : public Tracked {
public:
    using ClickAction = Delegate<Ref<Touchable>>;
    using UndoList = std::vector<Delegate<>>;

    void Initialize() { isInitialized = true; }
    void Dispose() { isInitialized = false; }
    bool IsInitialized() const { return isInitialized; }

    /// A missing item changes nothing; an object without one is logged.
    static void Subscribe(const Ref<Touchable>& item, const ClickAction& action, UndoList& undo);
    static void Subscribe(const Ref<SceneObject>& object, const ClickAction& action, UndoList& undo);

private:
    bool isInitialized = false;
};
