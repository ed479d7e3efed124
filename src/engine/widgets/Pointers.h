#pragma once

#include "engine/base/Event.h"
#include "engine/input/KeyModifiers.h"
#include "engine/input/RawInput.h"

#include <optional>

namespace engine {

class Touchable;

/// How an item was pressed. A finger presses as the primary button does; the mouse presses only with it.
struct PointerPress {
    MouseButton button = MouseButton::Left;
    KeyModifiers modifiers = KeyModifiers::None; ///< Held as it went down.
    int clickCount = 1;                          ///< Quick presses in a row on the same spot, this one included.
};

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

/// The press that is ending on the item, while its click is raised; none for a click that code makes.
std::optional<PointerPress> EndingPress(const Touchable& item);

/// The length of the last frame in real time.
float FrameTime();

} // namespace Pointers
} // namespace engine
