/*
 * Keeps one shared state for the SDL window and ties it to the frame loop through hooks registered
 * as static objects. In a frame with a visible window, events are read and a requested screen mode
 * is applied, then the scene is painted at the screen's own size and shown scaled to fit the
 * window. The state's options mark the window as open, so the hooks test them, directly or through
 * the headless check, before they touch the window. Screenshots share the painter and create a
 * driver and window when there are none.
 */
#include "engine/render/Window.h"

#include "engine/base/Geometry.h"
#include "engine/base/Logger.h"
#include "engine/render/FrameLimiter.h"
#include "engine/render/ScreenState.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

/// The window's events come before anything else in a frame, and the wait after everything.
constexpr int FIRST = -1000;
constexpr int LAST = 1000;

struct State {
    std::optional<WindowOptions> options; ///< Set while the window is open.
    std::optional<VideoDriver> driver;
    std::optional<GlWindow> window; ///< Without a display it is made for the first screenshot.
    std::function<void(const SDL_Event&)> readEvent;
    FrameLimiter limiter;
    // Matches neither 0 nor 1, so the first frame drawn after opening sets the interval on the new
    // window.
    int swapInterval = -1;
    bool minimised = false;

    // For what runs only while the window is open.
    WindowOptions& OpenOptions() { return Required(options); }
    GlWindow& OpenWindow() { return Required(window); }

private:
    template <class T>
    static T& Required(std::optional<T>& part)
    {
        if (!part)
            throw std::logic_error("the window is not open");
        return *part;
    }
};

// Never destroyed: at exit the graphics driver may be gone before our statics.
State& Shared()
{
    static auto* const state = new State;
    return *state;
}

Resolution ToResolution(const SDL_DisplayMode& mode)
{
    // SDL gives a rate of 0 when it does not know it.
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : Resolution{}.refreshRate};
}

void ReadDisplay(bool withModes)
{
    ScreenState& screen = ScreenState::Get();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        screen.display = ToResolution(mode);
    // SDL lists modes from the largest down, so counting backwards stores the smallest first.
    // Without modes, or when SDL reports an error as a negative count, the loop does not run.
    for (int index = withModes ? SDL_GetNumDisplayModes(0) - 1 : -1; index >= 0; --index)
        if (SDL_GetDisplayMode(0, index, &mode) == 0)
            screen.supported.push_back(ToResolution(mode));
}

/// Where the screen's picture lies in a window of that size.
Rect PictureIn(Vector2 windowSize)
{
    // The smaller ratio wins, so the whole picture fits and bars fill the rest. A 1920x1080 screen
    // in a 1600x1200 window has ratios 0.83 and 1.11, which gives a 1600x900 picture with its
    // corner at (0, 150). The lower bound of 1 keeps ToScreen from dividing by zero.
    const Vector2 room = windowSize / Screen::Size();
    const Vector2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), 1.0f);
    const Vector2 corner = glm::floor((windowSize - size) / 2.0f);
    return Rect::FromMinMax(corner, corner + size);
}

void OnResizedByPlayer(glm::ivec2 size)
{
    ScreenState& screen = ScreenState::Get();
    size = glm::clamp(size, 1, Texture::MAX_SIDE);
    const bool windowIsDisplay = Shared().OpenOptions().size.has_value();
    if (windowIsDisplay) {
        screen.display.width = size.x;
        screen.display.height = size.y;
    }
    // While fullscreen on a real display, the window has the display's size, which must not
    // replace the chosen resolution.
    if (windowIsDisplay || !screen.mode.fullscreen)
        screen.mode.size = size;
}

void OnWindowEvent(const SDL_WindowEvent& event)
{
    State& state = Shared();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::ReportFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Restoring and maximising both count as not minimised. Comparing with the stored value
        // means that maximising a normal window reports no pause.
        if (const bool minimised = event.event == SDL_WINDOWEVENT_MINIMIZED; minimised != state.minimised) {
            state.minimised = minimised;
            if (state.OpenOptions().pauseWhenMinimised)
                Application::ReportPause(minimised);
        }
        break;
    case SDL_WINDOWEVENT_RESIZED:
        OnResizedByPlayer({event.data1, event.data2});
        break;
    default:
        break;
    }
}

void PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window);
        if (Shared().readEvent && Shared().OpenOptions().readsDevices)
            Shared().readEvent(event);
    }
}

void FitWindowToScreen()
{
    const auto& [size, fullscreen] = ScreenState::Get().mode;
    SDL_Window* window = Shared().OpenWindow().Handle();
    // Read before the switch below, which changes the flag.
    const bool wasFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    // Desktop fullscreen leaves the display's own mode alone; a smaller resolution is scaled up
    // when the picture is shown.
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (fullscreen)
        return;

    SDL_SetWindowSize(window, size.x, size.y);
    // It was made as large as the display, and would shrink into a corner.
    if (wasFullscreen) {
        // SDL returns a negative index on failure, and the first display is used then.
        const int middle = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0));
        SDL_SetWindowPosition(window, middle, middle);
    }
}

void BeginFrame()
{
    // Both a resize event and a request can change the size, so one comparison around them
    // announces it once per frame.
    const Vector2 before = Screen::Size();
    const bool isShown = !Window::IsHeadless();
    if (isShown)
        PumpEvents();
    // ApplyRequest stands first in the condition so that requests take effect in a headless run
    // too.
    if (ScreenState::Get().ApplyRequest() && isShown && !Shared().OpenOptions().size)
        FitWindowToScreen();
    if (Screen::Size() != before)
        Screen::resized();
}

void DrawFrame()
{
    State& state = Shared();
    if (Window::IsHeadless() || state.minimised)
        return;

    const int interval = state.OpenOptions().limitFrameRate && Screen::VerticalSyncCount() > 0 ? 1 : 0;
    if (std::exchange(state.swapInterval, interval) != interval)
        SDL_GL_SetSwapInterval(interval);

    Painter& painter = state.OpenWindow().GetPainter();
    try {
        painter.Paint(Screen::Size());
    } catch (const GraphicsError& error) {
        Logger::Error(error.what());
        return Application::Quit();
    }

    glm::ivec2 pixels;
    // On high-density displays this can be more than the window's size in mouse units, so the
    // picture is placed by pixels here.
    SDL_GL_GetDrawableSize(state.OpenWindow().Handle(), &pixels.x, &pixels.y);
    const Rect picture = PictureIn(pixels);
    painter.Show(picture.Min(), picture.Size());
    SDL_GL_SwapWindow(state.OpenWindow().Handle());
}

/// This also holds with vertical sync, which software drivers and hidden windows ignore.
void WaitForFrameLimit()
{
    State& state = Shared();
    if (const auto& options = state.options; options && options->limitFrameRate)
        std::this_thread::sleep_until(
            state.limiter.EndOfFrame(std::chrono::steady_clock::now(), ScreenState::Get().FrameLimit()));
}

// The paused phase draws and waits as well, so a paused game keeps its picture and its frame
// limit.
const FrameHook beginFrame(Phase::Notices, BeginFrame, FIRST);
const FrameHook drawFrame(Phase::Draw, DrawFrame);
const FrameHook drawPausedFrame(Phase::Paused, DrawFrame);
const FrameHook limitFrame(Phase::BetweenFrames, WaitForFrameLimit, LAST);
const FrameHook limitPausedFrame(Phase::Paused, WaitForFrameLimit, LAST);

std::shared_ptr<Texture> CaptureAs(TextureFormat format, int scale)
{
    // Keeps the longer side within a texture's limit: were that 8192, a 1920x1080 screen could be
    // captured at up to 4 times its size. A quotient of 0 becomes 1.
    const int largestScale = std::max(1, Texture::MAX_SIDE / std::max(Screen::Width(), Screen::Height()));
    State& state = Shared();
    if (!state.driver)
        state.driver.emplace(true);
    // One pixel is enough, because Paint is told the picture's size. The window stays for later
    // screenshots until Close.
    if (!state.window)
        state.window.emplace("", glm::ivec2(1), false);

    Painter& painter = state.OpenWindow().GetPainter();
    painter.Paint(glm::ivec2(Screen::Size()) * Clamp(scale, 1, largestScale), format == TextureFormat::Rgba);
    return std::make_shared<Texture>(painter.Read(format));
}

} // namespace

std::shared_ptr<Texture> Screen::Capture(int scale)
{
    return CaptureAs(TextureFormat::Rgb, scale);
}

std::shared_ptr<Texture> Screen::CaptureTransparent(int scale)
{
    return CaptureAs(TextureFormat::Rgba, scale);
}

void Window::Open(const WindowOptions& options)
{
    // Also drops a driver and window that a screenshot made.
    Close();
    State& state = Shared();
    ScreenState& screen = ScreenState::Get() = {};
    if (!options.headless) {
        state.driver.emplace(false);
        ReadDisplay(!options.size);
    }
    // Replaces the size read from the display but keeps its refresh rate.
    if (options.size) {
        screen.display.width = options.size->x;
        screen.display.height = options.size->y;
    }
    screen.mode.size = {screen.display.width, screen.display.height};
    if (!options.headless)
        state.window.emplace(options.title, screen.mode.size, !options.size);
    // Set last: if the driver or the window throws, the window still counts as not open and the
    // hooks leave it alone.
    state.options = options;
}

// The event reader stays set for the next Open.
void Window::Close()
{
    State& state = Shared();
    state.options.reset();
    // The reverse of the order in Open, so the window goes while its driver still exists.
    state.window.reset();
    state.driver.reset();
    state.swapInterval = -1;
    state.minimised = false;
}

bool Window::IsHeadless()
{
    const auto& options = Shared().options;
    return !options || options->headless;
}

void Window::SetEventReader(std::function<void(const SDL_Event&)> reader)
{
    Shared().readEvent = std::move(reader);
}

Vector2 Window::Size()
{
    glm::ivec2 size(Screen::DisplayResolution().width, Screen::DisplayResolution().height);
    if (!IsHeadless())
        SDL_GetWindowSize(Shared().OpenWindow().Handle(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreen(Vector2 windowPoint)
{
    // With the 1600x1200 window and 1920x1080 screen, the point (800, 300) is 900 from the bottom
    // and 750 above the picture's edge, so it becomes pixel (960, 900). Points over the bars are
    // not clamped and land outside the screen.
    const Rect picture = PictureIn(Size());
    return (Vector2(windowPoint.x, Size().y - windowPoint.y) - picture.Min()) * Screen::Size() / picture.Size();
}

Vector2 Window::FromScreen(Vector2 screenPoint)
{
    const Rect picture = PictureIn(Size());
    const Vector2 fromBottom = picture.Min() + screenPoint * picture.Size() / Screen::Size();
    return {fromBottom.x, Size().y - fromBottom.y};
}

void Window::SetCursor(bool locked, bool visible)
{
    // Without a visible window the request is dropped, not kept for a later Open.
    if (IsHeadless())
        return;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace engine
