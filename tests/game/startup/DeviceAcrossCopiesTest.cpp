#include "support/OnlineGame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

/// The chat, whose room is asked for its new lines every few seconds while it is open.
constexpr const char* OPEN_CHAT = R"(tap btnPullPanel
                                     wait tappable btnChat
                                     sleep 1
                                     tap btnChat
                                     wait page Chat
                                     wait text "Country")";

} // namespace

TEST(DeviceAcrossCopies, ARunningGameOutlivesFourRestartsOfAnotherCopyOnItsDevice)
{
    OnlineBackend backend;
    OnlineGame running(backend);
    ASSERT_TRUE(running.Plays(OPEN_CHAT));

    // A copy of his data folder is his device: each start of the copy opens a session of his player.
    const TemporaryFolder copied;
    std::filesystem::copy(running.DataFolder(), copied.Path(), std::filesystem::copy_options::recursive);
    for (int start = 0; start < 4; ++start) {
        ChildProgram copy("lumbrook-stage",
                          {"--headless", "--script", "-", "--language", "en", "--data-dir", copied.Path(), "--server",
                           backend.Program().ServerUrl(), "--relay", backend.Program().RelayAddress(), "--set",
                           "context=ProjectContext", "--set", "scene=LoadingScene"});
        copy.Send("wait tappable btnToBattle within 90\nprint \"[in the hangar]\"");
        ASSERT_TRUE(copy.WaitForLine("[in the hangar]")) << copy.Output();
        EXPECT_EQ(copy.Finish(), 0) << copy.Output();
    }
    // A session that had ended would quit the game at its next poll.
    EXPECT_TRUE(running.Plays(R"(sleep 12
                                 expect page Chat)"));
    EXPECT_TRUE(backend.Hears({"/chat/getMessages"}));
}
