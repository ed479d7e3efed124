#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* PICK_SERVER = "wait tappable Server_Europe/Button within 60\ntap Server_Europe/Button\n";
constexpr const char* REACH_HANGAR = "wait scene Hangar_Lumbrook_Standart within 120\n";

/// Runs the whole game, several times on one data folder.
class Launch : public testing::Test {
protected:
    void Play(const std::string& script)
    {
        ChildProgram game("lumbrook", {"--headless", "--fixed-step", "--data-dir", folder.Path(), "--set",
                                       "server.log=true", "--script", "-"});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    }

    TemporaryFolder folder;
};

TEST_F(Launch, ChosenServerIsKeptUntilAStartFromTheCacheEndsAtItsBox)
{
    Play(std::string(PICK_SERVER) + REACH_HANGAR);
    Play(REACH_HANGAR);
    Play(R"(server stop
        allow error "[GameData]"
        wait text "Server data error" within 300
        expect log "Using cached game data."
        expect scene LoadingScene for 20
        expect no log "/player/save")");
    Play("wait object ServerChooser/Wrapper");
}

} // namespace
