#pragma once

#include "engine/base/Event.h"

namespace engine {

/// Hands the fingers and the mouse to the touchable items, once a frame, right after the devices are read.
namespace Pointers {

/// Switching the interface's input off releases everything that is pressed, without clicks.
bool IsEnabled();
void SetEnabled(bool enabled);

/// Without multi-touch a finger is ignored if it lands while another presses something.
bool IsMultiTouch();
void SetMultiTouch(bool on);

/// Raised in every frame after the items have had their events, unless the input is off.
Event<>& Updated();

/// The length of the last frame in real time.
float FrameTime();

} // namespace Pointers
} // namespace engine
