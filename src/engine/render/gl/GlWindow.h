#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Painter;

/// Keeps the system's video driver running.
class VideoDriver {
public:
    /// Throws `GraphicsError` when there is no display, unless `offscreen`.
    explicit VideoDriver(bool offscreen);
    ~VideoDriver();
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
};

/// A window of the system with its OpenGL context, and the painter that lives in that.
class GlWindow {
public:
    /// Throws `GraphicsError` when OpenGL ES 3 is not to be had.
    GlWindow(const std::string& title, glm::ivec2 size, bool fullscreen);
    ~GlWindow();

    SDL_Window* Handle() const { return window.get(); }
    Painter& GetPainter() const { return *painter; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Painter> painter;
};

} // namespace engine
