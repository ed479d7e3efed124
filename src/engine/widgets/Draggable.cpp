/*
 * Moves the object along with a press on its item: the press starts the drag, pointer updates move
 * the object, and a release or disabling ends it.
 */
#include "engine/widgets/Draggable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"

namespace engine {

REGISTER_COMPONENT(Draggable);

void Draggable::OnEnable()
{
    source = Item();
    source->keepsPointer = true;
    source->down += BIND(StartDrag);
    source->released += BIND(StopDrag);
}

void Draggable::OnDisable()
{
    if (source) {
        source->down -= BIND(StartDrag);
        source->released -= BIND(StopDrag);
    }
    StopDrag();
}

void Draggable::StartDrag()
{
    // A drag that is already running keeps its first grip and its single subscription to the
    // pointer updates.
    if (std::exchange(isDragging, true))
        return;
    grip = Vector2(Object().Position()) - source->PressWorldPosition();
    Pointers::Updated() += BIND(Follow);
    dragStarted(this);
}

void Draggable::Follow()
{
    if (source)
        Object().SetPosition({source->PressWorldPosition() + grip, Object().Position().z});
}

void Draggable::StopDrag()
{
    if (!std::exchange(isDragging, false))
        return;
    // Takes up the last pointer position before the updates stop.
    Follow();
    Pointers::Updated() -= BIND(Follow);
    dragStopped(this);
}

} // namespace engine
