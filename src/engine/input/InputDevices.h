#pragma once

#include "engine/input/RawInput.h"

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

/// The keys or buttons that are down in this frame, and were in the last.
template <class Button>
struct HeldButtons {
    static bool Has(const std::vector<Button>& list, Button button)
    {
        return std::ranges::find(list, button) != list.end();
    }

    bool IsHeld(Button button) const { return Has(now, button); }
    bool WasPressed(Button button) const { return Has(now, button) && !Has(before, button); }
    bool WasReleased(Button button) const { return !Has(now, button) && Has(before, button); }
    bool AnyPressed() const
    {
        return std::ranges::any_of(now, [this](Button button) { return WasPressed(button); });
    }

    /// False if the button has changed in this frame already, and so must wait for the next.
    bool Set(Button button, bool down)
    {
        if (down == IsHeld(button))
            return true;
        if (WasPressed(button) || WasReleased(button))
            return false;
        if (down)
            now.push_back(button);
        else
            std::erase(now, button);
        return true;
    }

    std::vector<Button> now;
    std::vector<Button> before;
};

/// What lies between `InputFeed` and `RawInput`: the events that wait, and the state of this frame.
/// An event that would hide another of the same frame waits, and so do the later ones of its key, finger or mouse.
class InputDevices {
public:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct MouseMotion {
        Vector2 position;
        Vector2 movement;
    };
    struct MouseChange {
        MouseButton button;
        bool down;
    };
    struct WheelTurn {
        Vector2 notches;
    };
    struct FingerChange {
        std::int64_t finger;
        TouchPhase phase;
        Vector2 position;
    };
    struct PadChange {
        int pad;
        PadControl control;
        float value;
    };
    struct Release {};
    using DeviceEvent =
        std::variant<KeyChange, Keystroke, MouseMotion, MouseChange, WheelTurn, FingerChange, PadChange, Release>;

    static InputDevices& Get();

    void Add(DeviceEvent event) { waiting.push_back(std::move(event)); }
    /// Begins a new frame.
    void Read();

    HeldButtons<Key> keys;
    std::vector<Keystroke> keystrokes;
    HeldButtons<MouseButton> mouseButtons;
    Vector2 mousePosition;
    Vector2 mouseMovement;
    Vector2 wheel;
    std::vector<Touch> touches;
    std::vector<GamePad> pads;
    bool textEntry = false;
    bool cursorLocked = false;
    bool cursorVisible = true;

private:
    /// A kind of device, and one of its parts.
    using Source = std::pair<size_t, std::int64_t>;
    static Source SourceOf(const DeviceEvent& event);

    void ForgetLastFrame();

    // Each tells whether the event was taken.
    bool Take(const KeyChange& change);
    bool Take(const Keystroke& keystroke);
    bool Take(const MouseMotion& motion);
    bool Take(const MouseChange& change);
    bool Take(const WheelTurn& turn);
    bool Take(const FingerChange& change);
    bool Take(const PadChange& change);
    bool Take(Release);

    void BeginTouch(std::int64_t finger, Vector2 position);

    std::vector<DeviceEvent> waiting;
    std::vector<std::int64_t> fingers; ///< The feed's number for each of `touches`.
    std::vector<std::pair<int, PadControl>> flippedPadControls;
};

} // namespace engine
