/*
 * Feeds system events to an engine window within the test's own process and checks what RawInput
 * and Application make of them. One test attaches a virtual game pad through SDL, the other pushes
 * mouse and focus events into SDL's queue. Both need frames to run between a change and its check,
 * since the engine takes in events as frames pass. Each window is closed before the display it was
 * opened on goes away.
 */
#include "engine/input/RawInput.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "support/Frames.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

using namespace engine;

namespace {

TEST(SystemEvents, AGamePadComesMovesAndGoes)
{
    const VirtualDisplay display;
    // Without this hint SDL drops joystick input while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Window::Open({.size = glm::ivec2(64), .limitFrameRate = false});
    RunFrames();
    // The machine may have pads of its own, so the checks below count from this number.
    const size_t realPads = RawInput::GamePads().size();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* const hardware = SDL_JoystickOpen(index);
    RunFrames(2);
    ASSERT_EQ(RawInput::GamePads().size(), realPads + 1);

    // SDL's stick axes grow downwards, so its minimum on the left stick's y is fully up, which the
    // engine reports as 1.
    SDL_JoystickSetVirtualAxis(hardware, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(hardware, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(hardware, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    RunFrames(2);
    // The virtual pad came last and is expected at the end of the list, behind the machine's own.
    const GamePad pad = RawInput::GamePads().back();
    EXPECT_EQ(pad.hardwareName, SDL_JoystickName(hardware));
    for (const PadControl control : {PadControl::LeftY, PadControl::RightX, PadControl::DpLeft})
        EXPECT_EQ(pad.ValueOf(control), 1) << EnumName(control);
    EXPECT_EQ(pad.ValueOf(PadControl::DpRight), 0);

    // The opened handle is released before the device behind it is detached.
    SDL_JoystickClose(hardware);
    SDL_JoystickDetachVirtual(index);
    RunFrames(2);
    EXPECT_EQ(RawInput::GamePads().size(), realPads);
    Window::Close();
}

// Builds a window event with the other fields zero, its window number among them.
SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// A script that plays in a window is its only player: the pointer that the window warps must not move its own. The
// window's own events reach the game all the same.
TEST(SystemEvents, AWindowThatReadsNoDevicesIgnoresThePointerButNotItsFocus)
{
    const VirtualDisplay display;
    for (const bool readsDevices : {true, false}) {
        // The setting under test changes on each round, and the events stay the same, so any
        // difference in outcome comes from it.
        Window::Open({.size = glm::ivec2(64), .limitFrameRate = false, .readsDevices = readsDevices});
        RunFrames();
        const Vector2 before = RawInput::MousePosition();

        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = 10;
        motion.motion.y = 20;
        motion.motion.xrel = 5;
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on failure.
        ASSERT_EQ(SDL_PushEvent(&motion), 1);
        SDL_Event focusLost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        ASSERT_EQ(SDL_PushEvent(&focusLost), 1);
        RunFrames(2);
        // The pointer must have moved exactly when the window reads devices; the focus checks
        // expect the same in both rounds.
        EXPECT_EQ(RawInput::MousePosition() != before, readsDevices) << readsDevices;
        EXPECT_FALSE(Application::HasFocus()) << readsDevices;

        SDL_Event focusGained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        ASSERT_EQ(SDL_PushEvent(&focusGained), 1);
        RunFrames(2);
        EXPECT_TRUE(Application::HasFocus()) << readsDevices;
        Window::Close();
    }
}

} // namespace
