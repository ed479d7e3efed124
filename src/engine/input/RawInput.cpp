/*
 * Answers questions about the current input from the shared InputDevices, and passes cursor
 * changes on to the window. It keeps no state of its own. The spans refer to the lists of
 * InputDevices rather than copy them, so they are for use at once, not for keeping across frames.
 */
#include "engine/input/RawInput.h"

#include "engine/device/Device.h"
#include "engine/input/InputDevices.h"
#include "engine/input/KeyModifiers.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

#include <stdexcept>

namespace engine::RawInput {

std::span<const Touch> Touches()
{
    return InputDevices::Get().touches;
}

Vector2 MousePosition()
{
    // A locked cursor counts as resting in the middle: on a screen of 1920 by 1080 that is (960,
    // 540).
    return IsCursorLocked() ? Screen::Size() / 2.0f : InputDevices::Get().mousePosition;
}

Vector2 MouseMovement()
{
    return InputDevices::Get().mouseMovement;
}

float MouseAxis(std::string_view name)
{
    constexpr float PER_PIXEL = 0.1f;
    // Checked first, so that below any name other than "Mouse X" can only be "Mouse Y". A movement
    // of 20 pixels gives 2.
    if (name != "Mouse X" && name != "Mouse Y")
        throw std::invalid_argument(fmt::format("The mouse has no axis '{}'", name));
    return PER_PIXEL * (name == "Mouse X" ? MouseMovement().x : MouseMovement().y);
}

Vector2 Wheel()
{
    return InputDevices::Get().wheel;
}

bool IsHeld(MouseButton button)
{
    return InputDevices::Get().mouseButtons.IsHeld(button);
}

bool WasPressed(MouseButton button)
{
    return InputDevices::Get().mouseButtons.WasPressed(button);
}

bool WasReleased(MouseButton button)
{
    return InputDevices::Get().mouseButtons.WasReleased(button);
}

bool MouseIsFinger()
{
    return Device::IsHandheld();
}

bool MouseIsPointer()
{
    return !IsCursorLocked() && !MouseIsFinger();
}

bool IsHeld(Key key)
{
    return InputDevices::Get().keys.IsHeld(key);
}

bool WasPressed(Key key)
{
    return InputDevices::Get().keys.WasPressed(key);
}

bool WasReleased(Key key)
{
    return InputDevices::Get().keys.WasReleased(key);
}

KeyModifiers HeldModifiers()
{
    // Either key of a pair sets the same bit, once. Left Shift with right Alt gives 1 | 4 = 5.
    const auto either = [](Key left, Key right, KeyModifiers modifier) {
        return IsHeld(left) || IsHeld(right) ? modifier : KeyModifiers::None;
    };
    return either(Key::LeftShift, Key::RightShift, KeyModifiers::Shift) |
           either(Key::LeftControl, Key::RightControl, KeyModifiers::Control) |
           either(Key::LeftAlt, Key::RightAlt, KeyModifiers::Alt) |
           either(Key::LeftCommand, Key::RightCommand, KeyModifiers::Command);
}

std::span<const Key> HeldKeys()
{
    return InputDevices::Get().keys.now;
}

std::span<const Keystroke> Keystrokes()
{
    return InputDevices::Get().keystrokes;
}

void SetTextEntry(bool on)
{
    // This only records the wish; PrepareSystem compares it with SDL's state and starts or stops
    // the text input when it next runs.
    InputDevices::Get().textEntry = on;
}

std::span<const GamePad> GamePads()
{
    return InputDevices::Get().pads;
}

bool IsCursorLocked()
{
    return InputDevices::Get().cursorLocked;
}

void SetCursorLocked(bool locked)
{
    // The visibility flag is left alone, so unlocking brings back whatever was last chosen with
    // SetCursorVisible. The window is given both flags each time.
    InputDevices::Get().cursorLocked = locked;
    Window::SetCursor(locked, IsCursorVisible());
}

bool IsCursorVisible()
{
    return InputDevices::Get().cursorVisible;
}

void SetCursorVisible(bool visible)
{
    InputDevices::Get().cursorVisible = visible;
    Window::SetCursor(IsCursorLocked(), visible);
}

} // namespace engine::RawInput
