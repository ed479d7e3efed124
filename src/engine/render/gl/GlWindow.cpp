/*
 * Starts SDL's video subsystem and opens a window on it with an OpenGL ES 3 context, in which the
 * painter is then built. A VideoDriver comes first and has to outlive the window, because its
 * destructor shuts down the subsystem that the window belongs to. Either constructor turns a
 * failure of SDL into a GraphicsError, and holds a DriverStart while drivers load, so that a leak
 * check overlooks what they allocate.
 */
#include "engine/render/gl/GlWindow.h"

#include "engine/device/Device.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

// These exist only in a program that is checked for leaks, under the names that its checker gives them.
extern "C" [[gnu::weak]] void __lsan_disable(); // NOLINT(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] void __lsan_enable();  // NOLINT(bugprone-reserved-identifier)

namespace engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{320, 180};

void KeepLibrariesLoaded()
{
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    // Opened after the walk, so that dlopen does not run inside the loader's own iteration.
    // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE keeps what is there mapped.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// Keeps a leak check from blaming us for the system's drivers, which lose some memory as they start and all that their
/// statics hold when they are unloaded.
struct DriverStart {
    DriverStart()
    {
        // A weak function that nothing defines has a null address.
        if (__lsan_disable)
            __lsan_disable();
    }

    ~DriverStart()
    {
        if (!__lsan_enable)
            return;
        KeepLibrariesLoaded();
        __lsan_enable();
    }
};

[[noreturn]] void ThrowNoOpenGl()
{
    throw GraphicsError(fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver; Mesa's software "
                                    "driver will do (Debian: libgl1-mesa-dri libegl-mesa0 libgles2).",
                                    SDL_GetError()));
}

} // namespace

// The hints come before SDL_InitSubSystem, which reads the driver's name from them. The offscreen
// one overrides the environment, while a plain SDL_SetHint gives way to a variable set there.
VideoDriver::VideoDriver(bool offscreen)
{
    // Left to itself, SDL falls back to a driver that shows nothing.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const DriverStart starting;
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
    // SDL picks the window's pixel format from these, so they are set before it is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const DriverStart starting;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // Without a window the context stays null, so the one test below catches both failures.
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        ThrowNoOpenGl();

    if (const GLubyte* renderer = glGetString(GL_RENDERER))
        Device::ReportGraphics({.name = reinterpret_cast<const char*>(renderer)});

    // A window asked for at 200 by 300 gets a minimum of 200 by 180, so the limit does not exceed
    // the size asked for.
    const glm::ivec2 smallest = glm::min(size, SMALLEST_WINDOW);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    painter = std::make_unique<Painter>();
}

// Defined here, where Painter is complete. Members are destroyed in reverse order, so the painter
// goes while its context and window still exist.
GlWindow::~GlWindow() = default;

} // namespace engine
