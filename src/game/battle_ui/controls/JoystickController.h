#pragma once

#include "game/battle_ui/controls/AbstractClassForButtons.h"

#include <optional>
#include <string>

namespace engine {
class HitBox;
class Sprite;
class Touchable;
} // namespace engine

namespace engine {
struct Touch;
}

/// An on-screen joystick. A floating one shows only while a finger holds it; see `JoystickArea`.
class JoystickController : public AbstractClassForButtons {
public:
    /// A push further to the side than this is no longer taken for straight ahead.
    static constexpr float SPRINT_AMLITUDE = 0.6f;

    /// False while a window has the cursor, unless that is the quick chat.
    static bool CanAct();
    static bool IsFloating();
    /// The output for a finger at `deflection`, which is 1 long on the ring.
    static Vector2 Response(Vector2 deflection, Vector2 deadZone, Vector2 sensitivity);
    /// Drops the sidestep from a push that is nearly straight ahead.
    static Vector2 Straightened(Vector2 output);

    void Describe(Fields& field) override;
    Rect Coord() const override;
    bool NeedDeadzone() const override;

    float GetXAxis() const { return relativeDelta.x; }
    float GetYAxis() const { return relativeDelta.y; }
    /// -1 for none.
    int Finger() const { return fingerId; }
    bool JoystickPressed() const { return joystickPressed; }
    /// One that is off leaves its axes as they are.
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { isOn = on; }
    bool Visible() const;
    void SetVisible(bool visible);

    /// Gives it to the first finger within the box, if it is free, and tells where that is in the world.
    std::optional<Vector2> TakeFingerIn(const HitBox& box);
    void OnJoystickRelease();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnJoystickDown();
    void FollowFinger(const Touch& touch);
    Vector2 WorldPointOf(const Touch& touch) const;
    void InputSourceUpdateHandler();
    void WriteAxes(Vector2 axes) const;

    Ref<Sprite> boundingSprite;
    Ref<Sprite> sprJoystickLevel;
    std::string horizontalAxisKey = "Left Stick X";
    std::string verticalAxisKey = "Left Stick Y";
    float trimmedBorder = 0;

    Ref<Touchable> item;
    Vector2 joystickExtents; ///< The knob's travel.
    Vector2 deadZone;
    Vector2 sensitivity;
    Vector2 relativeDelta;
    int fingerId = -1;
    bool joystickPressed = false;
    bool isOn = false;
    bool floats = false;
};
