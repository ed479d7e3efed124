/*
 * Turns shifts of a rectangle's world corners into a new local size and a move of its object, then
 * either fits the children or holds them in place.
 */
#include "engine/widgets/LayoutRect.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Dock.h"

namespace engine {

REGISTER_COMPONENT(LayoutRect);

void LayoutRect::Reshape(Vector2 minShift, Vector2 maxShift, bool withChildren)
{
    const Vector2 scale = glm::max(glm::abs(Vector2(Object().WorldScale())), 1e-6f);
    const Rect before = Area();
    const Vector2 after = glm::max(before.Size() + (maxShift - minShift) / scale, 0.f);
    // The object moves by its anchor's share of the shifts: with a centred anchor, pushing only
    // the right side out by 100 moves it by 50.
    const Vector3 move(glm::mix(minShift, maxShift, AnchorFraction(anchor)), 0);

    Object().SetPosition(Object().Position() + move);
    if (!withChildren) {
        // Moving the object has carried its children along, so this takes them back.
        for (const Ref<SceneObject>& child : Object().Children())
            child->SetPosition(child->Position() - move);
    }

    size = after;
    if (withChildren) {
        StretchObject(Object(), after.x, after.y);
        Dock::FitChildren(Object());
    }
    reshaped(this);
}

void LayoutRect::SetWorldCorners(Vector2 min, Vector2 max, bool withChildren)
{
    Reshape(min - Vector2(WorldMin()), max - Vector2(WorldMax()), withChildren);
}

} // namespace engine
