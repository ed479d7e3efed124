#pragma once

#include "engine/base/Math.h"
#include "engine/input/GamePad.h"
#include "engine/input/Key.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

NAMED_ENUM(MouseButton, Left, Right, Middle);

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is listed from the frame in which it lands to the one in which it lifts.
struct Touch {
    int fingerId = 0; ///< The lowest number from 0 that was free when the finger landed.
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 movement; ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What a text field is given: either some text, or a key that may edit it. Both repeat while the key is held.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

/// What the devices did in this frame. Positions are screen pixels from the bottom left.
/// Nothing is pressed and released in the same frame: a quicker click is spread over two.
namespace RawInput {

std::span<const Touch> Touches();

Vector2 MousePosition();
/// Pixels since the last frame; it goes on while the cursor is locked.
Vector2 MouseMovement();
/// "Mouse X" or "Mouse Y": the movement at 0.1 a pixel. Any other name throws.
float MouseAxis(std::string_view name);
/// Notches since the last frame; y is positive away from the player.
Vector2 Wheel();
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

/// True on a handheld, where the mouse is listed among the touches while its left button is down.
bool MouseIsFinger();
/// Whether widgets should follow the mouse itself: it is not locked, and not among the touches.
bool MouseIsPointer();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// In the order in which they went down.
std::span<const Key> HeldKeys();

/// What was typed in this frame, in order. Ctrl+V arrives as the clipboard's text.
std::span<const Keystroke> Keystrokes();
/// A text field switches this on while it has the focus, which brings up the system's input method.
void SetTextEntry(bool on);

/// In the order in which they were connected.
std::span<const GamePad> GamePads();

/// A locked cursor is invisible and stays in the middle of the screen.
bool IsCursorLocked();
void SetCursorLocked(bool locked);
bool IsCursorVisible();
void SetCursorVisible(bool visible);

} // namespace RawInput

} // namespace engine
