#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// A game in real time on the drill ground.
class Recruit : public ChildProgram {
public:
    Recruit(const BackendProgram& backend, const std::filesystem::path& dataFolder)
        : ChildProgram("lumbrook-stage", {"--headless", "--data-dir", dataFolder, "--server", backend.ServerUrl(),
                                          "--relay", backend.RelayAddress(), "--set", "context=ProjectContext", "--set",
                                          "device.id=" + dataFolder.filename().string(), "--script", "-"})
    {
        Send(R"(wait tappable Server_Europe/Button within 90
            tap Server_Europe/Button
            wait object MainMenu within 90
            wait no object CorvaneSplashScreen/Wrapper
            drill ground
            wait scene DrillGround)");
    }

    void Play(const std::string& steps)
    {
        Send(steps + "\nprint played");
        if (!WaitForLine("played"))
            throw std::runtime_error(Output());
    }
};

TEST(SoldierAcrossClients, CopyFollowsItsOwnerThroughWoundsDeathAndRespawn)
{
    const TemporaryFolder folder;
    std::ofstream(folder / "options.json") << R"({"server": {"newProfile": {"NickEntered": true, "CompletedTutorials": {
        "battleTutorial": true, "enterName": true, "goToBattle": true, "vehicleUpgrade": true, "buyCamouflage": true,
        "buyVehicle": true}}}})";
    const BackendProgram backend(folder / "backend", {"--options", folder / "options.json"});
    Recruit owner(backend, folder / "owner");
    Recruit watcher(backend, folder / "watcher");
    watcher.Play("");

    const std::string join = "room join\nwait log \"heard: joined\"\n";
    owner.Play(join + "drill enlist 0 0\ndrill hurt 120\nwait log \"hl=380\"");
    watcher.Play(join + "wait soldier copy weapon 3\nexpect soldier copy armour 380");

    owner.Play("drill axes 1 0\nwait soldier x 3 100\ndrill axes 0 0\ndrill look 90 0\ndrill fire");
    watcher.Play("wait soldier copy x 3 100\nwait soldier copy heading 85 95\nwait soldier copy rounds 0 29");
    owner.Play("drill cease");

    // Only his owner can kill him.
    watcher.Play("drill kill-copy\nexpect soldier copy visible 1 for 2.5");
    owner.Play("expect soldier visible 1\ndrill hurt 999\nwait soldier visible 0");
    watcher.Play("wait soldier copy visible 0");

    // He is never seen at the old place again.
    watcher.Send("wait soldier copy visible 1\nexpect soldier copy x -30.01 -20");
    owner.Play("drill respawn -30 -10");
    watcher.Play("expect soldier copy armour 500\nwait soldier copy rounds 30\nwait soldier copy x -30.01 -29.99");

    EXPECT_EQ(watcher.Finish(), 0) << watcher.Output();
    EXPECT_EQ(owner.Finish(), 0) << owner.Output();
}

} // namespace
