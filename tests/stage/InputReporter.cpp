/*
 * Polls the devices and the window on each update and turns what it finds into log lines, while
 * focus, pause and quit are logged from their own callbacks. The members carry the last known
 * state from one update to the next, so that the screen size and the action values are logged only
 * when they change. Mouse, touches, keys and actions are read in that order.
 */
#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"

using namespace engine;

/// Logs what the game sees of the devices and the window. L locks and frees the cursor, T switches text entry on, and
/// F changes between the full screen and a window.
class InputReporter : public Component {
private:
    // fmt::format_string ties the placeholders to the types of the values at compile time, so a
    // mismatch does not build.
    template <class... Values>
    static void Say(fmt::format_string<Values...> format, Values&&... values)
    {
        Logger::Info(fmt::format(format, std::forward<Values>(values)...));
    }

    void OnWake() override { PlayerControls::Get().SetKeyMapsEnabled("Tank", true); }
    void OnFocus(bool focused) override { Say("focus {}", focused ? "gained" : "lost"); }
    void OnPause(bool paused) override { Say("{}", paused ? "paused" : "resumed"); }
    void OnQuit() override { Say("quitting"); }

    void OnUpdate() override
    {
        // The exchange stores the new size and yields the old one for the comparison, so the
        // message already prints the new size.
        if (std::exchange(screen, Screen::Size()) != Screen::Size())
            Say("screen {}x{}", screen.x, screen.y);
        ReportMouse();
        ReportTouches();
        ReportKeys();
        ReportActions();
    }

    void ReportMouse()
    {
        const Vector2 at = RawInput::MousePosition();
        // Added before the buttons are looked at, so that a release also counts the movement of
        // its own frame.
        travel += RawInput::MouseMovement();
        for (const MouseButton button : EnumValues<MouseButton>()) {
            if (RawInput::WasPressed(button))
                Say("{} down at {:.0f} {:.0f}", button, at.x, at.y);
            if (RawInput::WasReleased(button))
                Say("{} up at {:.0f} {:.0f} after {:.0f} {:.0f}", button, at.x, at.y, travel.x, travel.y);
        }
        // Cleared only after the loop, or the release would report nothing. With the left button
        // held over movements of 10 and 20 and let go in a frame that adds 5, the message says 35,
        // and then the sum starts again from zero.
        if (!RawInput::IsHeld(MouseButton::Left))
            travel = {};
        if (RawInput::Wheel().y != 0)
            Say("wheel {}", RawInput::Wheel().y);
    }

    static void ReportTouches()
    {
        for (const Touch& touch : RawInput::Touches()) {
            if (touch.IsOver())
                Say("finger {} of {} lifts at {:.0f} {:.0f}", touch.fingerId, RawInput::Touches().size(),
                    touch.position.x, touch.position.y);
        }
    }

    void ReportKeys()
    {
        for (const Keystroke& stroke : RawInput::Keystrokes()) {
            if (stroke.key != Key::None)
                Say("key {}.", stroke.key);
            else
                Say("typed {}", typed += stroke.text);
        }
        if (RawInput::WasPressed(Key::L))
            RawInput::SetCursorLocked(!RawInput::IsCursorLocked());
        if (RawInput::WasPressed(Key::T))
            RawInput::SetTextEntry(true);
        if (RawInput::WasPressed(Key::F))
            ChangeWindowMode();
    }

    static void ChangeWindowMode()
    {
        // Both the size and the flag are worked out from the mode before the change: a full screen
        // becomes a 640 by 400 window, and a window takes the display's own resolution.
        const Resolution size = Screen::IsFullscreen() ? Resolution{640, 400} : Screen::DisplayResolution();
        Screen::SetResolution(size.width, size.height, !Screen::IsFullscreen());
    }

    void ReportActions()
    {
        PlayerControls& player = PlayerControls::Get();
        for (const GamePad& pad : RawInput::GamePads())
            player.AssignPad(pad.id);
        for (const InputAction& action : player.Actions()) {
            // A new id starts in the map at 0, so an action at rest is not logged at first. A
            // change from 0 to 1 is logged once, and holding it at 1 stays silent.
            if (const float value = player.AxisValue(action.name); std::exchange(values[action.id], value) != value)
                Say("{} = {:.2g}", action.name, value);
        }
    }

    Vector2 screen;
    Vector2 travel; ///< Since the left button went down.
    std::string typed;
    std::map<int, float> values;
};

REGISTER_COMPONENT(InputReporter);
