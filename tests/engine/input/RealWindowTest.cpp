/*
 * Starts the game program as a child process on a virtual display and works its window from
 * outside, with mouse, key, size and focus commands. The game reads a script from its standard
 * input, and each check sends a few script lines and waits for the game to print that it has
 * passed them. Input and proof so take separate ways: one through the window system, the other
 * through the game's log. A fixture opens a plain window without a window manager; the last test
 * starts a manager of its own, because it minimises and activates the window.
 */
#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

/// Waits for the game to log this, which it then forgets with all that came before.
void ExpectIn(ChildProgram& game, const std::string& entry)
{
    // Clearing the log keeps a later wait for the same entry from being met by this one. The
    // printed line comes after the wait in the script, so seeing it proves that the entry was
    // logged.
    game.Send(fmt::format("wait log \"{}\"\nclear log\nsleep 0\nprint step-held", entry));
    // Throwing ends the test at once, and the exception carries the game's output as its message.
    if (!game.WaitForLine("step-held"))
        throw std::runtime_error(game.Output());
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The game has its window by the time it logs a screen size, so the search below follows
        // this wait.
        Expect("screen 640x360");
        window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Lumbrook"});
        // No window manager runs in this fixture to hand out the focus, and keys go to the focused
        // window.
        display.Do({"windowfocus", "--sync", window});
    }

    void Expect(const std::string& entry) { ExpectIn(game, entry); }

    // Members are built in this order and destroyed in reverse: the game needs the display and the
    // folder's path when it starts, and both outlive it.
    VirtualDisplay display;
    TemporaryFolder folder;
    ChildProgram game{"lumbrook-stage",
                      {"--window", "640x360", "--data-dir", folder / "data", "--set", "scene=InputRoom", "--set",
                       "script.devices=true", "--script", "-"}};
    std::string window;
};

TEST_F(RealWindow, ClicksKeysResizingFocusAndClosingReachTheGame)
{
    display.Do({"mousemove", "--window", window, "100", "60", "click", "1"});
    // The game counts y from the bottom: 60 from the top of a window 360 high is 300.
    Expect("Left up at 100 300");
    display.Do({"click", "3"});
    Expect("Right up at 100 300");
    display.Do({"click", "4"});
    Expect("wheel 1");

    const std::pair<std::string, std::string> keys[] = {
        {"z", "Z"},         {"0", "Alpha0"},       {"9", "Alpha9"},
        {"F12", "F12"},     {"Tab", "Tab"},        {"backslash", "Backslash"},
        {"slash", "Slash"}, {"Left", "LeftArrow"}, {"Control_L", "LeftControl"},
        {"t", "T"}};
    for (const auto& [sent, name] : keys) {
        display.Do({"key", sent});
        Expect(fmt::format("key {}.", name));
    }
    display.Do({"type", "Hi 5"});
    Expect("typed Hi 5");

    display.Do({"windowsize", window, "800", "600"});
    Expect("screen 800x600");
    display.Do({"mousemove", "--window", window, "700", "500", "click", "1"});
    Expect("Left up at 700 100");

    display.Do({"keydown", "w"});
    Expect("Move Forward/Backward = 1");
    display.TakeFocusAway();
    // This wait leaves the log as it is. Expect would clear it, and the axis entry checked next
    // would be lost if it had come before the focus entry.
    game.Send("wait log \"focus lost\"");
    Expect("Move Forward/Backward = 0");
    // The key goes up while the window is still without focus, so that it isn't held when the
    // focus returns.
    display.Do({"keyup", "w", "windowfocus", window});
    Expect("focus gained");

    // The printed line shows that the script has come as far as the wait for quitting before the
    // window is asked to close.
    game.Send("print closing\nwait quit\nexpect log \"quitting\"");
    ASSERT_TRUE(game.WaitForLine("closing"));
    display.AskToClose(window);
    EXPECT_EQ(game.Finish(), 0) << game.Output();
}

TEST_F(RealWindow, ALockedCursorReportsItsMovement)
{
    display.Do({"mousemove", "--window", window, "100", "60", "key", "l"});
    Expect("key L.");
    display.Do({"mousedown", "1"});
    // A locked cursor is reported in the middle of the window, half of 640 by 360.
    Expect("Left down at 320 180");
    display.Do({"mousemove_relative", "30", "20", "mouseup", "1"});
    // The position stays put while the movement is reported apart from it, with 20 down on the
    // display as -20.
    Expect("Left up at 320 180 after 30 -20");
}

TEST(ManagedWindow, ChangesItsModeAndPausesAPhoneWhileMinimised)
{
    VirtualDisplay display;
    ChildProgram manager("/usr/bin/openbox", {"--startup", "echo managing"});
    // The manager must be running before the game opens its window, so its startup command reports
    // when it is.
    ASSERT_TRUE(manager.WaitForLine("managing")) << manager.Output();
    TemporaryFolder folder;
    ChildProgram game("lumbrook-stage", {"--device", "phone", "--data-dir", folder / "data", "--set", "scene=InputRoom",
                                         "--set", "script.devices=true", "--script", "-"});
    ExpectIn(game, "screen 1280x1024");
    const std::string window = display.Do({"search", "--sync", "--onlyvisible", "--name", "Lumbrook"});

    display.Do({"windowactivate", "--sync", window, "key", "f"});
    ExpectIn(game, "screen 640x400");
    // Only a window in the middle of the display gets this click.
    display.Do({"mousemove", "900", "650", "click", "1"});
    // A window of 640x400 centred on 1280x1024 covers x 320 to 960 and y 312 to 712, which
    // includes 900, 650. In the top left corner it would end at 640, 400.
    ExpectIn(game, "Left up");

    display.Do({"windowminimize", window});
    ExpectIn(game, "paused");
    display.Do({"windowactivate", "--sync", window});
    ExpectIn(game, "resumed");

    display.Do({"key", "f"});
    ExpectIn(game, "screen 1280x1024");
    EXPECT_EQ(game.Finish(), 0) << game.Output();
}

} // namespace
