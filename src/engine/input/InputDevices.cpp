/*
 * Turns a queue of device events into the state of one frame. Add only queues; Read ages the state
 * of the last frame and then offers the waiting events to the Take for their kind. A Take that
 * returns false has changed nothing, and its event goes back into the queue, so a press and a
 * release that arrive together still show in two frames. `touches` and `fingers` are parallel
 * lists and must change together.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Shares the number space of the feed's fingers, so none of them may use it.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();

} // namespace

InputDevices& InputDevices::Get()
{
    static InputDevices devices;
    return devices;
}

void InputDevices::Read()
{
    ForgetLastFrame();

    std::vector<Source> heldUp;
    bool allHeldUp = false;
    // The queue is emptied first because refused events are pushed back into it, in their old
    // order. For A down, A up, A down, the first is taken, the second refused, and the third waits
    // untried because its source is held up.
    for (DeviceEvent& event : std::exchange(waiting, {})) {
        const Source source = SourceOf(event);
        const bool isRelease = std::holds_alternative<Release>(event);
        // A Release waits behind any held-up event, and what follows a waiting Release waits too,
        // or the Release would later wipe out a newer press.
        const bool mayGo = isRelease ? heldUp.empty() : !allHeldUp && std::ranges::find(heldUp, source) == heldUp.end();
        if (mayGo && std::visit([this](const auto& happened) { return Take(happened); }, event))
            continue;
        heldUp.push_back(source);
        allHeldUp |= isRelease;
        waiting.push_back(std::move(event));
    }
}

InputDevices::Source InputDevices::SourceOf(const DeviceEvent& event)
{
    if (const auto* change = std::get_if<KeyChange>(&event))
        return {event.index(), EnumNumber(change->key)};
    if (const auto* change = std::get_if<FingerChange>(&event))
        return {event.index(), change->finger};
    if (const auto* change = std::get_if<PadChange>(&event))
        return {event.index(), change->pad};
    // Buttons and motion count as one source, so a motion cannot overtake a waiting click and
    // shift its place.
    if (std::holds_alternative<MouseChange>(event))
        return SourceOf(MouseMotion{});
    return {event.index(), 0};
}

void InputDevices::ForgetLastFrame()
{
    keys.before = keys.now;
    mouseButtons.before = mouseButtons.now;
    keystrokes.clear();
    flippedPadControls.clear();
    mouseMovement = wheel = {};

    // Goes backwards so that erasing does not move the entries still to be visited. A touch that
    // is over has had its one frame to be seen.
    for (int i = CountOf(touches) - 1; i >= 0; --i) {
        if (touches[i].IsOver()) {
            touches.erase(touches.begin() + i);
            fingers.erase(fingers.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].movement = {};
        }
    }
}

bool InputDevices::Take(const KeyChange& change)
{
    return change.key == Key::None || keys.Set(change.key, change.down);
}

bool InputDevices::Take(const Keystroke& keystroke)
{
    keystrokes.push_back(keystroke);
    return true;
}

bool InputDevices::Take(const MouseMotion& motion)
{
    // A click is seen where it was made. Aiming has no place, and must not lag.
    if (!cursorLocked && mouseButtons.now != mouseButtons.before)
        return false;
    mouseMovement += motion.movement;
    if (!cursorLocked) {
        mousePosition = motion.position;
        Take(FingerChange{MOUSE_FINGER, TouchPhase::Moved, mousePosition});
    }
    return true;
}

bool InputDevices::Take(const MouseChange& change)
{
    if (!mouseButtons.Set(change.button, change.down))
        return false;
    // A press under a locked cursor starts no touch, but a release still ends one that began
    // before the lock.
    if (change.button == MouseButton::Left && RawInput::MouseIsFinger() && !(change.down && cursorLocked))
        Take(FingerChange{MOUSE_FINGER, change.down ? TouchPhase::Began : TouchPhase::Ended, mousePosition});
    return true;
}

bool InputDevices::Take(const WheelTurn& turn)
{
    wheel += turn.notches;
    return true;
}

bool InputDevices::Take(const FingerChange& change)
{
    const auto known = std::ranges::find(fingers, change.finger);
    if (known == fingers.end()) {
        if (change.phase == TouchPhase::Began)
            BeginTouch(change.finger, change.position);
        return true;
    }

    Touch& touch = touches[known - fingers.begin()];
    // A finger fed down, moved and up at once takes two frames: Began in the first, then the
    // movement and Ended together in the second.
    if (touch.phase == TouchPhase::Began || touch.IsOver())
        return false;
    if (change.phase == TouchPhase::Ended) {
        touch.phase = TouchPhase::Ended;
    } else if (change.position != touch.position) {
        touch.phase = TouchPhase::Moved;
        touch.movement += change.position - touch.position;
        touch.position = change.position;
    }
    return true;
}

bool InputDevices::Take(const PadChange& change)
{
    const auto pad = std::ranges::find(pads, change.pad, &GamePad::id);
    if (pad == pads.end())
        return true;

    float& value = pad->values.at(EnumNumber(change.control));
    // The enum lists the buttons before LeftX. A button may flip once in a frame, while sticks and
    // triggers just take the latest value.
    if (change.control < PadControl::LeftX && value != change.value) {
        const std::pair button(change.pad, change.control);
        if (std::ranges::find(flippedPadControls, button) != flippedPadControls.end())
            return false;
        flippedPadControls.push_back(button);
    }
    value = change.value;
    return true;
}

bool InputDevices::Take(Release)
{
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (keys.AnyPressed() || mouseButtons.AnyPressed() || std::ranges::any_of(touches, isNew))
        return false;

    // `before` is left alone, so what was held reads as released in this frame.
    keys.now.clear();
    mouseButtons.now.clear();
    for (Touch& touch : touches) {
        if (!touch.IsOver())
            touch.phase = TouchPhase::Cancelled;
    }
    for (GamePad& pad : pads)
        pad.values = {};
    return true;
}

void InputDevices::BeginTouch(std::int64_t finger, Vector2 position)
{
    // Takes the lowest free number: with 0 and 2 in use, the new touch gets 1.
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end())
        ++id;
    touches.push_back({.fingerId = id, .position = position});
    fingers.push_back(finger);
}

} // namespace engine
