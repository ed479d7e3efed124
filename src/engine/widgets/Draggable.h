#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Moves its object with the pointer that presses its item.
class Draggable : public Control {
public:
    bool IsDragging() const { return isDragging; }

    Event<Ref<Draggable>> dragStarted;
    Event<Ref<Draggable>> dragStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartDrag();
    void Follow();
    void StopDrag();

    Ref<Touchable> source;
    Vector2 grip{}; ///< From the pointer to the object.
    bool isDragging = false;
};

} // namespace engine
