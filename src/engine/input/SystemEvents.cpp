/*
 * Connects SDL to the engine's input. A frame hook registers Feed as the window's event reader on
 * its first run with a window, and Feed sorts each event to a function that translates it into
 * calls of InputFeed. Mouse events that SDL makes up from touches are dropped, since the finger
 * events already report them. The same hook starts SDL's game controller support and keeps its
 * text input in step with the text entry flag.
 */
#include "engine/base/Logger.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#include <memory>

// Turns the window's events into calls of `InputFeed`.
namespace engine {
namespace {

// Scancodes name places on the keyboard, not letters, so Key::A is the key where a US layout has
// its A, whatever the player's layout prints on it.
Key KeyAt(SDL_Scancode code)
{
    struct Run {
        SDL_Scancode first;
        SDL_Scancode last;
        Key key;
    };
    // Each run needs Key to number its keys in SDL's order without gaps. SDL puts 0 after 9, on
    // the main row and on the keypad, so both zeros are listed singly.
    static constexpr Run RUNS[] = {
        {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
        {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Alpha1},
        {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
        {SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSLASH, Key::Return},
        {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_CAPSLOCK, Key::Semicolon},
        {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Keypad1},
    };
    static constexpr std::pair<SDL_Scancode, Key> SINGLES[] = {
        {SDL_SCANCODE_0, Key::Alpha0},
        {SDL_SCANCODE_INSERT, Key::Insert},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_LGUI, Key::LeftCommand},
        {SDL_SCANCODE_RGUI, Key::RightCommand},
        {SDL_SCANCODE_KP_0, Key::Keypad0},
        {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
        {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide},
        {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
        {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    };

    for (const Run& run : RUNS) {
        // For example, SDL_SCANCODE_C is 2 after SDL_SCANCODE_A, so it becomes the number of
        // Key::A plus 2.
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(EnumNumber(run.key) + (code - run.first));
    }
    for (const auto& [single, key] : SINGLES) {
        if (code == single)
            return key;
    }
    return Key::None;
}

void Paste()
{
    // SDL allocates the text, and SDL_free has to release it. An empty clipboard gives an empty
    // string, which is not passed on.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text)
        InputFeed::Text(text.get());
}

void FeedKey(const SDL_KeyboardEvent& event)
{
    const Key key = KeyAt(event.keysym.scancode);
    if (event.state == SDL_RELEASED) {
        InputFeed::KeyUp(key);
        return;
    }
    (event.repeat ? InputFeed::KeyRepeat : InputFeed::KeyDown)(key);
    // Repeats come through here too, so holding Ctrl+V pastes again and again.
    if (key == Key::V && (event.keysym.mod & KMOD_CTRL) && InputDevices::Get().textEntry)
        Paste();
}

void FeedMouseButton(const SDL_MouseButtonEvent& event)
{
    // SDL numbers left, middle and right as 1, 2 and 3; the side buttons come after them and are
    // ignored.
    if (event.button > SDL_BUTTON_RIGHT)
        return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // No motion is reported when the window appears or is resized under a resting cursor.
    if (event.state == SDL_PRESSED)
        InputFeed::MouseMove(Window::ToScreen({event.x, event.y}), {});
    (event.state == SDL_PRESSED ? InputFeed::MouseDown : InputFeed::MouseUp)(button);
}

void FeedFinger(const SDL_TouchFingerEvent& event)
{
    // The fingers on a laptop's touch pad are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives a finger's place as a fraction of the window: (0.5, 0.25) in a window of 800 by
    // 600 is (400, 150) before ToScreen.
    const Vector2 position = Window::ToScreen(Vector2(event.x, event.y) * Window::Size());
    (event.type == SDL_FINGERDOWN ? InputFeed::FingerDown : InputFeed::FingerMove)(event.fingerId, position);
    // A lifting finger has just been passed to FingerMove, so its last position is known before it
    // goes up.
    if (event.type == SDL_FINGERUP)
        InputFeed::FingerUp(event.fingerId);
}

void ConnectPad(int deviceIndex)
{
    SDL_GameController* const pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Logger::Warning(fmt::format("A game pad cannot be opened: {}", SDL_GetError()));
        return;
    }
    SDL_Joystick* const hardware = SDL_GameControllerGetJoystick(pad);
    const char* const name = SDL_JoystickName(hardware);
    // The instance id identifies the pad in all its later events. SDL may have no name for it, and
    // a null pointer must not become a string.
    InputFeed::PadConnected(SDL_JoystickInstanceID(hardware), name ? name : "");
}

void RemovePad(SDL_JoystickID id)
{
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    InputFeed::PadRemoved(id);
}

void FeedPad(SDL_JoystickID id, const char* controlName, float value)
{
    // SDL names its controls with strings such as "leftx", and gives null for one that it does not
    // know. A control without a PadControl counterpart is dropped.
    const auto control = ParseEnum<PadControl>(controlName ? controlName : "", true);
    if (!control)
        return;
    // SDL's sticks are positive downwards, here upwards is. A stick pushed fully up reads -32768 /
    // 32767, slightly beyond -1; it is turned round and then limited to 1.
    const bool countsDownwards = control == PadControl::LeftY || control == PadControl::RightY;
    InputFeed::PadChanged(id, *control, Clamp(countsDownwards ? -value : value, -1, 1));
}

void Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(event.key);
    case SDL_TEXTINPUT:
        return InputFeed::Text(event.text.text);
    case SDL_MOUSEMOTION:
        // SDL counts vertical movement downwards, so it is negated to suit positions counted from
        // the bottom: a yrel of -5 arrives as 5.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            InputFeed::MouseMove(Window::ToScreen({event.motion.x, event.motion.y}),
                                 {event.motion.xrel, -event.motion.yrel});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID)
            FeedMouseButton(event.button);
        return;
    case SDL_MOUSEWHEEL:
        return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger);
    // Only in this event is `which` a device index; in the other pad events it is the instance id
    // that ConnectPad reported.
    case SDL_CONTROLLERDEVICEADDED:
        return ConnectPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return RemovePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // A button goes the same way as an axis, as 1 while it is down and 0 once it is up.
        return FeedPad(
            event.cbutton.which,
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
            event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION:
        return FeedPad(event.caxis.which,
                       SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis)),
                       static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    case SDL_WINDOWEVENT:
        // Releases may not be reported while another window has the focus, so everything is let go
        // now, or it could seem held on return.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            InputFeed::ReleaseAll();
        return;
    default:
        return;
    }
}

/// A run without a window leaves the machine's game pads alone.
void PrepareSystem()
{
    static bool prepared = false;
    if (Window::IsHeadless())
        return;
    // Done once, even if it fails, so the warning is not repeated in each run. SDL announces the
    // pads that are already connected with the same event as later ones, so they need no search
    // here.
    if (!std::exchange(prepared, true)) {
        Window::SetEventReader(Feed);
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Logger::Warning(fmt::format("Game pads are not available: {}", SDL_GetError()));
    }

    // An input method would swallow the keys of a battle, so it is on only for a text field.
    if (const bool wanted = InputDevices::Get().textEntry; wanted != static_cast<bool>(SDL_IsTextInputActive()))
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

constexpr int BEFORE_THE_WINDOW = -2000;
// Nothing calls PrepareSystem by name: this object hands it to the frame loop during static
// initialisation.
const FrameHook prepareSystem(Phase::Notices, PrepareSystem, BEFORE_THE_WINDOW);

} // namespace
} // namespace engine
