#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Lumbrook";
    std::optional<glm::ivec2> size; ///< When given, it counts as the whole display.
    bool headless = false;          ///< Nothing is shown, and only screenshots are drawn.
    bool limitFrameRate = true;     ///< Off for a fixed step, which runs as fast as it can.
    bool pauseWhenMinimised = false;
    /// Off while a script alone plays the game: the machine's pointer, which the window warps when it frees a locked
    /// cursor, would move the script's between the press of a button and its release. The window's own events (quit,
    /// focus, size, minimising) count either way.
    bool readsDevices = true;
};

/// There is no display or no usable OpenGL. The text is one line that tells the player what to do.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one window. While it is open it takes part in every frame: it reads the system's events first, turning focus,
/// minimising and closing into the application's notices, and draws and waits for the frame limit last.
namespace Window {

void Open(const WindowOptions& options); ///< Throws `GraphicsError`.
void Close();
bool IsHeadless(); ///< Also true while no window is open.

/// `reader` gets every event of the system, early in the frame, unless the window reads no devices. This is for
/// `engine/input`.
void SetEventReader(std::function<void(const SDL_Event&)> reader);

/// In the units of the system's mouse events.
Vector2 Size();
/// Between a point of the window (from its top left) and a pixel of the screen (from its bottom left).
Vector2 ToScreen(Vector2 windowPoint);
Vector2 FromScreen(Vector2 screenPoint);

/// A locked cursor stays in the window and reports only its movement.
void SetCursor(bool locked, bool visible);

} // namespace Window

} // namespace engine
