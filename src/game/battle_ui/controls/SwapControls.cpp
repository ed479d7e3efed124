/*
 * Mirrors one list of objects across a vertical line through the anchor and turns the other list
 * half round, each on its own call.
 */
#include "game/battle_ui/controls/SwapControls.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(SwapControls);

void SwapControls::Describe(Fields& field)
{
    field("objectsToSwap", objectsToSwap);
    field("objectsToRotate", objectsToRotate);
    field.Required("anchorMiddleCenter", anchorMiddleCenter);
    field.Method(BIND(Swap));
    field.Method(BIND(Rotate));
}

void SwapControls::Swap()
{
    const float middle = anchorMiddleCenter->Position().x;
    for (const Ref<SceneObject>& object : objectsToSwap) {
        // The new x is 2 * middle - x: with the middle at 100, an object at 30 goes to 170. A
        // second call brings it back.
        if (object)
            object->SetPosition(object->Position() + Axis::RIGHT * (2 * (middle - object->Position().x)));
    }
}

void SwapControls::Rotate()
{
    for (const Ref<SceneObject>& object : objectsToRotate) {
        // Two half turns cancel out, so this too is undone by a second call.
        if (object)
            object->SetLocalRotation(object->LocalRotation() * AngleAxis(180, Axis::UP));
    }
}
