#pragma once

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

/// Lets go of all keys and buttons and cancels all touches, as when the window loses the focus.
void ReleaseAll();

} // namespace engine::InputFeed
