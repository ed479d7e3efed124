/*
 * Sends raw device events and checks what a game would see in each of the following frames. Watch
 * runs the frames one by one and notes a description after each, so a test can compare a whole
 * sequence as text; StateOf and Touches supply such descriptions. Events sent together may be
 * spread over several frames, so that a quick press or tap is not lost. The order in which a test
 * sends them is therefore part of what it checks.
 */
#include "engine/device/Config.h"
#include "engine/input/InputFeed.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// What `describe` says after each of the next frames.
std::vector<std::string> Watch(int frames, const std::function<std::string()>& describe)
{
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        RunFrames();
        seen.push_back(describe());
    }
    return seen;
}

/// The devices last as long as the process, so a test lets go of what it holds, as a fresh start has it.
struct RawInput : testing::Test {
    ~RawInput() override
    {
        InputFeed::ReleaseAll();
        // The fixture has the same name as the engine's class, which is why the latter is written
        // with its namespace here.
        engine::RawInput::SetCursorLocked(false);
        RunFrames(2);
    }
};

template <class Button>
std::string StateOf(Button button)
{
    // A button counts as held in the frame of its press, so that press has to be asked for first
    // to tell "pressed" from "held".
    if (engine::RawInput::IsHeld(button))
        return engine::RawInput::WasPressed(button) ? "pressed" : "held";
    return engine::RawInput::WasReleased(button) ? "released" : "up";
}

std::string Touches()
{
    // Indexed by the number of the phase, so the words must stand in the order of the enum.
    constexpr const char* PHASES[] = {"began", "moved", "rests", "ended", "cancelled"};
    std::string text;
    // Only x is shown, followed by the movement with its sign: "[1 moved 58+8]" is finger 1 at 58
    // after moving by 8.
    for (const Touch& touch : engine::RawInput::Touches())
        text += fmt::format("[{} {} {}{:+}]", touch.fingerId, PHASES[EnumNumber(touch.phase)], touch.position.x,
                            touch.movement.x);
    return text;
}

TEST_F(RawInput, QuickPressesAreSpreadOverFramesWithoutDelayingOtherKeys)
{
    // Two quick taps need four frames, as each press and each release gets its own. W was sent
    // last and is still pressed in the first frame, because it does not wait for another key.
    for (int i = 0; i < 2; ++i) {
        InputFeed::KeyDown(Key::R);
        InputFeed::KeyUp(Key::R);
    }
    InputFeed::KeyDown(Key::W);
    EXPECT_THAT(Watch(5, [] { return StateOf(Key::R) + " " + StateOf(Key::W); }),
                ElementsAre("pressed pressed", "released held", "pressed held", "released held", "up held"));
}

TEST_F(RawInput, AClickIsSeenWhereItWasMade)
{
    // The frames stop at the press and at the release, so these are seen at 10 and 12. Without
    // that the click would appear at 300, where the mouse ended up.
    InputFeed::MouseMove({10, 0}, {10, 0});
    InputFeed::MouseDown(MouseButton::Left);
    InputFeed::MouseMove({12, 0}, {2, 0});
    InputFeed::MouseUp(MouseButton::Left);
    InputFeed::MouseMove({300, 0}, {288, 0});
    EXPECT_THAT(Watch(3,
                      [] {
                          return fmt::format("{} {}{}", StateOf(MouseButton::Left), engine::RawInput::MousePosition().x,
                                             Touches());
                      }),
                ElementsAre("pressed 10", "released 12", "up 300"));
}

TEST_F(RawInput, ALockedMouseOnlyMovesAndDoesNotLagBehindAShot)
{
    engine::RawInput::SetCursorLocked(true);
    // A locked mouse does not stop at the press: both movements count in one frame. 10 + 20 = 30
    // gives an axis of 3, and -5 gives -0.5.
    InputFeed::MouseMove({5, 5}, {10, 0});
    InputFeed::MouseDown(MouseButton::Left);
    InputFeed::MouseMove({9, 9}, {20, -5});
    RunFrames();
    EXPECT_FLOAT_EQ(engine::RawInput::MouseAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(engine::RawInput::MouseAxis("Mouse Y"), -0.5f);
    // The positions sent above are ignored while the cursor is locked.
    EXPECT_EQ(engine::RawInput::MousePosition(), Vector2(640, 360));
    EXPECT_FALSE(engine::RawInput::MouseIsPointer());
    RunFrames();
    // Movement belongs to the frame it was read in and does not carry over.
    EXPECT_EQ(engine::RawInput::MouseAxis("Mouse X"), 0);
}

TEST_F(RawInput, FingersKeepTheirNumbersAndShowEveryPhase)
{
    // The system's numbers 700 and 900 become 0 and 1 in the order of touching.
    InputFeed::FingerDown(700, {10, 0});
    InputFeed::FingerDown(900, {50, 0});
    InputFeed::FingerUp(700);
    InputFeed::FingerMove(900, {55, 0});
    // The two moves fall into one frame and add up: 5 + 3 = 8.
    InputFeed::FingerMove(900, {58, 0});
    // No such finger is down, so this must change nothing.
    InputFeed::FingerUp(12345);
    EXPECT_THAT(Watch(3, Touches),
                ElementsAre("[0 began 10+0][1 began 50+0]", "[0 ended 10+0][1 moved 58+8]", "[1 rests 58+0]"));

    // Number 0 became free when the first finger was lifted and goes to the new one, while the
    // finger still resting keeps its 1.
    InputFeed::FingerDown(901, {20, 0});
    EXPECT_THAT(Watch(1, Touches), ElementsAre("[1 rests 58+0][0 began 20+0]"));
}

TEST_F(RawInput, OnAPhoneTheMouseIsAFinger)
{
    Config::Set("device", "phone");
    InputFeed::MouseMove({10, 0}, {});
    InputFeed::MouseDown(MouseButton::Left);
    // The finger begins where the button went down; the move waits for the next frame.
    InputFeed::MouseMove({30, 0}, {20, 0});
    EXPECT_THAT(Watch(2, Touches), ElementsAre("[0 began 10+0]", "[0 moved 30+20]"));
    InputFeed::MouseUp(MouseButton::Left);
    EXPECT_THAT(Watch(2, Touches), ElementsAre("[0 ended 30+0]", ""));
    EXPECT_FALSE(engine::RawInput::MouseIsPointer());
}

TEST_F(RawInput, LosingTheFocusLeavesNothingHeld)
{
    InputFeed::KeyDown(Key::W);
    InputFeed::FingerDown(1, {10, 0});
    // The press of W and the touch are still unseen here. They show for one frame first and are
    // let go in the next, the touch as cancelled rather than ended.
    InputFeed::ReleaseAll();
    // A was pressed after the focus was lost, so it has to wait until the frame of the release.
    InputFeed::KeyDown(Key::A);
    EXPECT_THAT(Watch(3, [] { return StateOf(Key::W) + " " + StateOf(Key::A) + Touches(); }),
                ElementsAre("pressed up[0 began 10+0]", "released pressed[0 cancelled 10+0]", "up held"));
}

TEST_F(RawInput, TypingKeepsItsOrderAndRepeats)
{
    // Text and keys share one sequence, so the deletions stay between the two letters. The press
    // and its repeat count as one keystroke each, the release as none.
    InputFeed::Text("я");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyRepeat(Key::Backspace);
    InputFeed::KeyUp(Key::Backspace);
    InputFeed::Text("b");
    const auto typed = [] {
        std::string text;
        for (const Keystroke& stroke : engine::RawInput::Keystrokes())
            text += stroke.key == Key::Backspace ? "<" : stroke.text;
        return text;
    };
    // Keystrokes are handed out once: the second frame has none.
    EXPECT_THAT(Watch(2, typed), ElementsAre("я<<b", ""));
}

} // namespace
