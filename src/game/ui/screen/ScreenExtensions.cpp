/*
 * Polls the screen every update and turns changes of size or window mode into broker messages. A
 * new size starts `ChangeResolution`, which lets the screen settle, narrows it if needed and only
 * then publishes. The stored width, height and state are what the next update compares with, and
 * the two routines hold off that comparison while they run.
 */
#include "game/ui/screen/ScreenExtensions.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(ScreenExtensions);

namespace {

constexpr int FRAMES_TO_SETTLE = 2;

void Trace(std::string_view line)
{
    if (Device::IsDevelopmentBuild())
        Logger::Info(line);
}

void TraceScreen(std::string_view occasion)
{
    const Resolution display = Screen::DisplayResolution();
    Trace(fmt::format("ScreenExtensions: {}: {}x{} {}, on a display of {}x{}", occasion, Screen::Width(),
                      Screen::Height(), Screen::IsFullscreen() ? "fullscreen" : "in a window", display.width,
                      display.height));
}

} // namespace

bool ScreenExtensions::IsNarrowScreen()
{
    // Tests for a wide screen: 2340 by 1080 is 2.17 and passes, 1600 by 1200 is 1.33 and does not.
    return Screen::Aspect() > THE_MOST_NARROW_RESOLUTION;
}

ScreenExtensions::AspectRatio ScreenExtensions::Aspect()
{
    // The tolerance lets 4:3, which is 1.3333, match 1.33. A ratio near neither value, even 2.17,
    // is reported as `SixteenToNine`.
    const auto isNear = [](float ratio) { return std::abs(Screen::Aspect() - ratio) < 0.01f; };
    if (isNear(1.33f))
        return AspectRatio::FourToThree;
    return isNear(1.6f) ? AspectRatio::SixteenToTen : AspectRatio::SixteenToNine;
}

void ScreenExtensions::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void ScreenExtensions::OnWake()
{
    width = initialScreenWidth = Screen::Width();
    height = initialScreenHeight = Screen::Height();
    state = Screen::IsFullscreen() ? State::Fullscreen : State::Window;
    broker->Receive<WindowModeChangedMessage>().Subscribe(BIND(OnWindowModeChanged));
    if (IsNarrowScreen())
        narrowScreenFix = FixNarrowScreen();
    TraceScreen("Started");
}

void ScreenExtensions::OnUpdate()
{
    // Sizes seen while a routine is still settling are left alone. Whatever size results is
    // compared once the routine has ended.
    if (narrowScreenFix.IsRunning() || resolutionChangingRoutine.IsRunning())
        return;

    if (width != Screen::Width() || height != Screen::Height()) {
        width = Screen::Width();
        height = Screen::Height();
        resolutionChangingRoutine = ChangeResolution();
    }
    WatchWindowMode();
}

void ScreenExtensions::WatchWindowMode()
{
    const State seen = Screen::IsFullscreen() ? State::Fullscreen : State::Window;
    // `std::exchange` stores the mode just seen and returns the one before, so a switch is handled
    // once and not in every update.
    if (std::exchange(state, seen) == seen)
        return;

    if (state == State::Fullscreen) {
        const Resolution display = Screen::DisplayResolution();
        // The display may itself be wider than 16:9. The size check in a later `OnUpdate` then
        // sees the new size and has it narrowed.
        Screen::SetResolution(display.width, display.height, true);
        Trace("ScreenExtensions: Window mode changed to fullscreen");
    } else {
        Trace("ScreenExtensions: Window mode changed to window");
    }
    broker->Publish(WindowModeChangedMessage{});
}

// Only traces. Acting on the mode here could loop, since `WatchWindowMode` publishes the message
// that this receives.
void ScreenExtensions::OnWindowModeChanged()
{
    TraceScreen("Window mode announced");
}

Routine ScreenExtensions::FixNarrowScreen()
{
    // Keeps the height and cuts the width: at a height of 1080 the width becomes 1920.
    Screen::SetResolution(ToInt(Screen::Height() * THE_MOST_NARROW_RESOLUTION), Screen::Height(),
                          Screen::IsFullscreen());
    co_await Frames(FRAMES_TO_SETTLE);
}

Routine ScreenExtensions::ChangeResolution()
{
    co_await Frames(FRAMES_TO_SETTLE);
    // The fix is awaited before publishing, so that listeners lay themselves out for the narrowed
    // size.
    if (IsNarrowScreen())
        co_await FixNarrowScreen();
    TraceScreen("Resolution changed");
    broker->Publish(ResolutionChangedMessage{});
}
