/*
 * Starts the game twice on the same data folder: the first run remaps a key in the settings, and
 * the second shows in battle that the new key works and the old one does not.
 */
#include "engine/device/Folders.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SavedControls, ARemappedKeyMovesTheSoldierAfterARestart)
{
    // Declared outside the runs so that it outlives both, since it alone carries the saved keys
    // from one to the other.
    const ::TemporaryFolder data;
    const std::filesystem::path play = engine::Folders::Project() / "tests/play";
    const std::string parts = (play / "parts").string();
    const auto start = [&](const std::string& arrival, std::string_view script) {
        ChildProgram game("lumbrook-stage",
                          {"--headless", "--fixed-step", "--seed", "1", "--script", "-", "--data-dir", data.Path(),
                           "--set", "context=ProjectContext", "--set", "scene=LoadingScene", "--options",
                           (play / "settings/veteran.json").string()});
        game.Send(R"(server options '{"options": {"BotSettings": {"isBotsEnabled": false}}}')");
        game.Send(arrival);
        game.Send(script);
        // Waiting for the exit here keeps the second run from starting before the first has ended.
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };

    // The second script releases W before it presses I, so the speed it then waits for can come
    // only from the new key.
    start("include " + parts + "/hangar.play", R"(tap btnSettings
             tap btnControls
             tap btnKeyboard
             tap MoveForward1
             key I
             tap btnSave)");
    // The hangar brings the stored keys back before any page is opened.
    start("wait object MainMenu within 60", "include " + parts + R"(/enter-battle.play
             sleep 1
             key W down
             expect controls forward 0 for 0.3
             key W up
             key I down
             wait controls speed 1 20 within 1)");
}

} // namespace
