/*
 * Tests the window from outside, by running the program as a child and reading its output, and
 * from inside, with a headless window whose coordinates are compared directly. The child tests
 * prepare the display and environment before starting the program. The last test drives
 * FrameLimiter with made-up moments, so it needs no real waiting.
 */
#include "engine/render/Window.h"

#include "engine/render/FrameLimiter.h"
#include "engine/render/Screen.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

ChildProgram StartInWindow(const TemporaryFolder& folder)
{
    return {"lumbrook-stage",
            {"--window", "800x400", "--data-dir", folder / "data", "--set", "scene=InputRoom", "--set",
             "script.devices=true", "--script", "-"}};
}

void ExpectOneLineRefusal(const std::string& advice)
{
    const TemporaryFolder folder;
    ChildProgram game = StartInWindow(folder);
    EXPECT_NE(game.Finish(), 0);
    EXPECT_THAT(game.Output(), testing::HasSubstr(advice));
    // Counts line breaks over the whole output, so a stray log line beside the advice fails the
    // test too.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(Window, ClicksOnANarrowedScreenComeInItsPixels)
{
    const VirtualDisplay display;
    const TemporaryFolder folder;
    ChildProgram game = StartInWindow(folder);
    game.Send("resolution 400 400\nprint \"narrowed\"");
    // A click sent before the resolution has changed would be measured on the wide screen.
    ASSERT_TRUE(game.WaitForLine("narrowed")) << game.Output();
    const std::string window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Lumbrook"});

    // The square picture stands in the middle of the window, 200 pixels from its left edge.
    display.Do({"mousemove", "--window", window, "250", "100", "click", "1"});
    // 250 - 200 = 50 across. The mouse counts down from the top and the screen up from the bottom,
    // so 100 becomes 400 - 100 = 300.
    game.Send("wait log \"Left up at 50 300\"");
    EXPECT_EQ(game.Finish(), 0) << game.Output();
}

TEST(Window, WithoutADisplayOneLineSaysWhatToDo)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ExpectOneLineRefusal("--headless");
}

TEST(Window, WithoutOpenGlOneLineSaysWhatToDo)
{
    // With a display present, the refusal can only come from the graphics settings below.
    const VirtualDisplay display;
    setenv("SDL_VIDEO_GL_DRIVER", "/nowhere/libGL.so", true);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so", true);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", true);
    ExpectOneLineRefusal("Install a graphics driver");
}

TEST(Screen, TakesNoMoreThanTheDisplayAndIsShownAsLargeAsFits)
{
    Window::Open({.size = glm::ivec2(1200, 540), .headless = true, .limitFrameRate = false});
    const struct {
        const char* why;
        glm::ivec2 asked;
        Vector2 screen;
        // The window's top left corner in screen pixels, with y upwards. A 960 wide screen leaves
        // 240 of 1200 free, 120 on each side, hence -120. At 480 by 270 the picture is doubled, so
        // the same margin is 60 screen pixels.
        Vector2 windowsTopLeft;
    } cases[] = {
        {"larger than the display", {2400, 1080}, {1200, 540}, {0, 540}},
        {"narrowed", {960, 540}, {960, 540}, {-120, 540}},
        {"smaller, so it is enlarged", {480, 270}, {480, 270}, {-60, 270}},
        {"no size at all", {0, -3}, {480, 270}, {-60, 270}},
    };
    // The cases share one window and run in order: the last asks for no size and expects the 480
    // by 270 of the case before it.
    for (const auto& [why, asked, screen, windowsTopLeft] : cases) {
        Screen::SetResolution(asked.x, asked.y, true);
        RunFrames();
        EXPECT_EQ(Screen::Size(), screen) << why;
        EXPECT_EQ(Window::ToScreen({0, 0}), windowsTopLeft) << why;
        EXPECT_EQ(Window::FromScreen(windowsTopLeft), Vector2(0, 0)) << why;
    }
}

TEST(FrameLimiter, KeepsTheBeatAndDoesNotRushAfterALateFrame)
{
    FrameLimiter limiter;
    const FrameLimiter::Moment start(1h);
    EXPECT_EQ(limiter.EndOfFrame(start, 4), start);
    EXPECT_EQ(limiter.EndOfFrame(start + 10ms, 4), start + 250ms);
    // Four frames a second are 250 ms apart. This frame missed the beat at 250 ms but waits for
    // the one at 500 ms, not for 400 + 250.
    EXPECT_EQ(limiter.EndOfFrame(start + 400ms, 4), start + 500ms);
    // The beat due at 750 ms is long past, so the frame ends at once, and the next waits until
    // 2250 ms instead of making up for missed beats.
    EXPECT_EQ(limiter.EndOfFrame(start + 2000ms, 4), start + 2000ms);
    EXPECT_EQ(limiter.EndOfFrame(start + 2010ms, 4), start + 2250ms);
}

} // namespace
