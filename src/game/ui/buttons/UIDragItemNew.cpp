/*
 * Drags the target while the item is held: Grab stores the grip and subscribes Follow to pointer
 * updates, and LetGo unsubscribes it. The flag isBtnActive tells whether Follow is subscribed.
 */
#include "game/ui/buttons/UIDragItemNew.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(UIDragItemNew);

void UIDragItemNew::Describe(Fields& field)
{
    Control::Describe(field);
    field.Required("targetTransform", targetTransform);
}

void UIDragItemNew::OnEnable()
{
    source = Item();
    source->down += BIND(Grab);
    source->released += BIND(LetGo);
}

void UIDragItemNew::OnDisable()
{
    if (source) {
        source->down -= BIND(Grab);
        source->released -= BIND(LetGo);
    }
    // Disabling in the middle of a drag must also end the pointer updates.
    LetGo();
}

void UIDragItemNew::Grab()
{
    // A quick finger slides off and back on, which must not shift the grip.
    if (std::exchange(isBtnActive, true))
        return;
    Pointers::Updated() += BIND(Follow);
    // With the target at x 5 and the finger at 3, the offset is 2; a finger at 4 then puts the
    // target at 6.
    offset = Vector2(targetTransform->Position()) - source->PressWorldPosition();
}

void UIDragItemNew::Follow()
{
    targetTransform->SetPosition({source->PressWorldPosition() + offset, targetTransform->Position().z});
}

void UIDragItemNew::LetGo()
{
    if (std::exchange(isBtnActive, false))
        Pointers::Updated() -= BIND(Follow);
}
