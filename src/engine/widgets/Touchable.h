#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/content/MethodLink.h"
#include "engine/scene/Component.h"

namespace engine {

class HitBox;

/// Raises a widget's event, then calls the method that content has bound to it; both get a `Ref` to the widget.
/// Gives false if a handler destroyed it.
template <class T>
bool RaiseWithBound(T& sender, const Event<Ref<T>>& event, const MethodLink& bound)
{
    const Ref<T> alive = &sender;
    event(alive);
    if (alive && bound)
        bound.Call({alive});
    return bool(alive);
}

/// Turns the touches on its object's hit box into events; an object without a hit box is given one.
///
/// A tap raises down, up, clicked and released. One that is hidden or disabled while pressed gets up and released,
/// and no click. While disabled it still blocks what lies behind it.
class Touchable : public Component {
public:
    void Describe(Fields& field) override;

    /// From down to released, also while the pointer has slid off.
    bool IsPressed() const { return isPressed; }
    bool IsDown() const { return isDown; }
    bool IsHovered() const { return isHovered; }

    /// Where the pointer that presses it is, or last was: in screen pixels, and in the world's x and y.
    Vector2 PressPosition() const { return pressPosition; }
    Vector2 PressWorldPosition() const;
    /// The `Touch::fingerId` of that pointer, or -1 for the mouse.
    int FingerId() const { return fingerId; }

    Ref<HitBox> GetHitBox() const;

    /// Raises the events of a tap.
    void Click();
    /// The content's method for a click, by name, on the same target.
    const std::string& ClickMethod() const { return onClick.method; }
    void SetClickMethod(std::string method) { onClick.method = std::move(method); }
    /// Ends a press without a click.
    void Release();

    Event<Ref<Touchable>> down;     ///< A pointer lands on it, or slides back onto it.
    Event<Ref<Touchable>> up;       ///< The pointer lifts or slides off.
    Event<Ref<Touchable>> clicked;  ///< The pointer lifts over it.
    Event<Ref<Touchable>> released; ///< The press ends in any way.
    Event<Ref<Touchable>> hoverOver;
    Event<Ref<Touchable>> hoverOut;
    Event<Ref<Touchable>> enabledChanged; ///< After its enable and disable steps.

    /// A press on it never turns into the swipe of a scroll area: for what is dragged itself.
    bool keepsPointer = false;

    // For `Pointers`. Any of these may destroy the item.
    void BeginPress(int finger, Vector2 position);
    void MovePress(Vector2 position, bool isOver);
    void EndPress(bool click);
    void SetHovered(bool hovered);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Raise(const Event<Ref<Touchable>>& event, const MethodLink& bound)
    {
        return RaiseWithBound(*this, event, bound);
    }
    bool SetDown(bool value);

    MethodLink onDown, onUp, onClick, onRelease, onHoverOver, onHoverOut;
    Vector2 pressPosition{};
    int fingerId = -1;
    bool isPressed = false;
    bool isDown = false;
    bool isHovered = false;
};

} // namespace engine
