/*
 * Wraps calls from outside into events and queues them in InputDevices, where they wait for the
 * next Read in the order of the calls. Only connecting and removing a pad skip the queue and
 * change the list of pads directly.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputDevices.h"

namespace engine::InputFeed {

void KeyDown(Key key)
{
    // A press is queued twice, as a change of the key's state and as the keystroke that a repeat
    // would also add.
    InputDevices::Get().Add(InputDevices::KeyChange{key, true});
    KeyRepeat(key);
}

void KeyUp(Key key)
{
    InputDevices::Get().Add(InputDevices::KeyChange{key, false});
}

void KeyRepeat(Key key)
{
    if (key != Key::None)
        InputDevices::Get().Add(Keystroke{.key = key});
}

void Text(std::string text)
{
    InputDevices::Get().Add(Keystroke{.text = std::move(text)});
}

void MouseMove(Vector2 position, Vector2 movement)
{
    InputDevices::Get().Add(InputDevices::MouseMotion{position, movement});
}

void MouseDown(MouseButton button)
{
    InputDevices::Get().Add(InputDevices::MouseChange{button, true});
}

void MouseUp(MouseButton button)
{
    InputDevices::Get().Add(InputDevices::MouseChange{button, false});
}

void Wheel(Vector2 notches)
{
    InputDevices::Get().Add(InputDevices::WheelTurn{notches});
}

void FingerDown(std::int64_t finger, Vector2 position)
{
    InputDevices::Get().Add(InputDevices::FingerChange{finger, TouchPhase::Began, position});
}

void FingerMove(std::int64_t finger, Vector2 position)
{
    InputDevices::Get().Add(InputDevices::FingerChange{finger, TouchPhase::Moved, position});
}

void FingerUp(std::int64_t finger)
{
    // Needs no position, since an ended touch stays where it last was.
    InputDevices::Get().Add(InputDevices::FingerChange{finger, TouchPhase::Ended});
}

void PadConnected(int pad, std::string hardwareName)
{
    // Dropping an entry with the same number first keeps the ids unique, and the new entry starts
    // with its values at 0.
    PadRemoved(pad);
    InputDevices::Get().pads.push_back({pad, std::move(hardwareName)});
}

void PadRemoved(int pad)
{
    // Changes still queued for this pad are discarded when Read finds no pad with its id.
    std::erase_if(InputDevices::Get().pads, [=](const GamePad& listed) { return listed.id == pad; });
}

void PadChanged(int pad, PadControl control, float value)
{
    InputDevices::Get().Add(InputDevices::PadChange{pad, control, value});
}

void ReleaseAll()
{
    InputDevices::Get().Add(InputDevices::Release{});
}

} // namespace engine::InputFeed
