/*
 * Keeps the screen settings in a single shared state that Screen's functions read and write. A new
 * size or fullscreen mode is first stored as a request; until ApplyRequest takes it over, the size
 * functions go on reporting the old mode. Frame rate settings take effect at once.
 */
#include "engine/render/Screen.h"

#include "engine/render/ScreenState.h"

namespace engine {

ScreenState& ScreenState::Get()
{
    static ScreenState state;
    return state;
}

double ScreenState::FrameLimit() const
{
    // Vertical sync takes precedence over the target rate: a count of 2 on a 60 Hz display gives
    // 30.
    if (verticalSyncCount > 0)
        return display.refreshRate / verticalSyncCount;
    return targetFrameRate > 0 ? targetFrameRate : display.refreshRate;
}

bool ScreenState::ApplyRequest()
{
    if (!requested)
        return false;
    mode = *requested;
    requested.reset();
    // Shrinks a request that exceeds the display, keeping its proportions: 3840 x 1080 on 1920 x
    // 1080 is halved to 1920 x 540. Smaller ones are not enlarged, and no side falls below 1.
    const Vector2 room = Vector2(display.width, display.height) / Vector2(mode.size);
    mode.size = glm::max(glm::round(Vector2(mode.size) * std::min({1.0f, room.x, room.y})), 1.0f);
    return true;
}

int Screen::Width()
{
    return ScreenState::Get().mode.size.x;
}

int Screen::Height()
{
    return ScreenState::Get().mode.size.y;
}

Vector2 Screen::Size()
{
    return ScreenState::Get().mode.size;
}

float Screen::Aspect()
{
    return Size().x / Size().y;
}

bool Screen::IsFullscreen()
{
    return ScreenState::Get().mode.fullscreen;
}

void Screen::SetResolution(int width, int height, bool fullscreen)
{
    // A width or height of 0 or less keeps the size and changes the fullscreen setting alone.
    if (width > 0 && height > 0)
        ScreenState::Get().requested = {{width, height}, fullscreen};
    else
        SetFullscreen(fullscreen);
}

void Screen::SetFullscreen(bool fullscreen)
{
    ScreenState& state = ScreenState::Get();
    // Starts from a pending request if there is one, so that a size set just before is not lost.
    state.requested = {state.requested.value_or(state.mode).size, fullscreen};
}

bool Screen::IsChangePending()
{
    return ScreenState::Get().requested.has_value();
}

Resolution Screen::DisplayResolution()
{
    return ScreenState::Get().display;
}

std::vector<Resolution> Screen::SupportedResolutions()
{
    const ScreenState& state = ScreenState::Get();
    // An empty list falls back to the display's own resolution, so callers get at least one entry.
    return state.supported.empty() ? std::vector{state.display} : state.supported;
}

int Screen::TargetFrameRate()
{
    return ScreenState::Get().targetFrameRate;
}

void Screen::SetTargetFrameRate(int rate)
{
    ScreenState::Get().targetFrameRate = rate;
}

int Screen::VerticalSyncCount()
{
    return ScreenState::Get().verticalSyncCount;
}

void Screen::SetVerticalSyncCount(int count)
{
    ScreenState::Get().verticalSyncCount = std::max(0, count);
}

} // namespace engine
