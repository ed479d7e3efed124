#include "engine/render/gl/GlWindow.h"

#include "engine/device/Device.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{320, 180};

[[noreturn]] void ThrowNoOpenGl()
{
    throw GraphicsError(fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver; Mesa's software "
                                    "driver will do (Debian: libgl1-mesa-dri libegl-mesa0 libgles2).",
                                    SDL_GetError()));
}

} // namespace

VideoDriver::VideoDriver(bool offscreen)
{
    // Left to itself, SDL falls back to a driver that shows nothing.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return;
    if (offscreen)
        ThrowNoOpenGl();
    throw GraphicsError("There is no display to open a window on. Start the game from a desktop, or pass --headless.");
}

VideoDriver::~VideoDriver()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, bool fullscreen)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        ThrowNoOpenGl();

    if (const GLubyte* renderer = glGetString(GL_RENDERER))
        Device::ReportGraphics({.name = reinterpret_cast<const char*>(renderer)});

    const glm::ivec2 smallest = glm::min(size, SMALLEST_WINDOW);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    painter = std::make_unique<Painter>();
}

GlWindow::~GlWindow() = default;

} // namespace engine
