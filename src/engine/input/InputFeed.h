#pragma once

#include "engine/input/GamePad.h"
#include "engine/input/RawInput.h"

#include <cstdint>
#include <string>

/// The one door through which input enters: the window's events come this way, and so do a script's and a test's.
/// What is fed shows in `RawInput` from the next reading of the devices. Positions are screen pixels.
namespace engine::InputFeed {

void KeyDown(Key key);
void KeyUp(Key key);
/// The system's repetition of a held key, which only text fields see.
void KeyRepeat(Key key);
void Text(std::string text);

void MouseMove(Vector2 position, Vector2 movement);
void MouseDown(MouseButton button);
void MouseUp(MouseButton button);
void Wheel(Vector2 notches);

/// `finger` is any number that tells this finger from the others that are down.
void FingerDown(std::int64_t finger, Vector2 position);
void FingerMove(std::int64_t finger, Vector2 position);
void FingerUp(std::int64_t finger);

/// `pad` is any number that tells this pad from the others. It is listed at once.
void PadConnected(int pad, std::string hardwareName);
void PadRemoved(int pad);
/// A button is 0 or 1, a trigger runs from 0 to 1, and a stick from -1 to 1 with up and right positive.
void PadChanged(int pad, PadControl control, float value);

/// Lets go of all keys and buttons and cancels all touches, as when the window loses the focus.
void ReleaseAll();

} // namespace engine::InputFeed
