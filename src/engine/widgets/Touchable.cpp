/*
 * Turns the steps of a press and of hovering into events, each paired with a method bound in
 * content. The flags change before the events are raised, so handlers see the new state. Any
 * handler may destroy the item, so the steps pass on whether it still lives and stop when it does
 * not.
 */
#include "engine/widgets/Touchable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"

namespace engine {

REGISTER_COMPONENT(Touchable);

void Touchable::Describe(Fields& field)
{
    field("onDown", onDown);
    field("onUp", onUp);
    field("onClick", onClick);
    field("onRelease", onRelease);
    field("onHoverOver", onHoverOver);
    field("onHoverOut", onHoverOut);
    field("keepsPointer", keepsPointer);
}

void Touchable::OnWake()
{
    Object().GetOrAdd<HitBox>();
}

void Touchable::OnEnable()
{
    enabledChanged(this);
}

void Touchable::OnDisable()
{
    const Ref<Touchable> self = this;
    Release();
    if (self)
        SetHovered(false);
    if (self)
        enabledChanged(this);
}

Vector2 Touchable::PressWorldPosition() const
{
    return InterfaceCamera::PointFromScreenFor(Object(), pressPosition);
}

Ref<HitBox> Touchable::GetHitBox() const
{
    return Object().GetOrAdd<HitBox>();
}

void Touchable::Click()
{
    // Each step runs only if the item survived the one before; the pressed and down flags are not
    // touched.
    if (Raise(down, onDown) && Raise(up, onUp) && Raise(clicked, onClick))
        Raise(released, onRelease);
}

void Touchable::Release()
{
    EndPress(false);
}

void Touchable::BeginPress(int finger, Vector2 position)
{
    fingerId = finger;
    pressPosition = position;
    isPressed = true;
    SetDown(true);
}

void Touchable::MovePress(Vector2 position, bool isOver)
{
    pressPosition = position;
    SetDown(isOver);
}

void Touchable::EndPress(bool click)
{
    // Cleared first, so a handler that ends the press again does nothing.
    if (!std::exchange(isPressed, false))
        return;
    // Kept before `SetDown` clears it: a pointer that had slid off gives no click.
    const bool wasDown = isDown;
    if (!SetDown(false) || (click && wasDown && !Raise(clicked, onClick)))
        return;
    Raise(released, onRelease);
}

void Touchable::SetHovered(bool hovered)
{
    if (std::exchange(isHovered, hovered) != hovered)
        Raise(hovered ? hoverOver : hoverOut, hovered ? onHoverOver : onHoverOut);
}

bool Touchable::SetDown(bool value)
{
    // True means the item is still alive, including when nothing changed and no event was raised.
    return std::exchange(isDown, value) == value || Raise(value ? down : up, value ? onDown : onUp);
}

} // namespace engine
