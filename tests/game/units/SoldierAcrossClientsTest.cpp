#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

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

    /// Plays the steps, then reads where the explosion that they wait for shows on this client.
    std::array<float, 3> BlastAfter(const std::string& steps)
    {
        Send(steps + "\ndrill blast");
        const std::optional<std::string> line = WaitForLine("blast at ");
        std::array<float, 3> at{};
        if (!line || std::sscanf(line->substr(line->find("blast at ")).c_str(), "blast at %f %f %f", &at[0], &at[1],
                                 &at[2]) != 3)
            throw std::runtime_error(Output());
        return at;
    }
};

class SoldierAcrossClients : public testing::Test {
protected:
    std::filesystem::path WriteOptions() const
    {
        std::ofstream(folder / "options.json")
            << R"({"server": {"newProfile": {"NickEntered": true, "CompletedTutorials": {
            "battleTutorial": true, "enterName": true, "goToBattle": true, "vehicleUpgrade": true, "buyCamouflage": true,
            "buyVehicle": true}}}})";
        return folder / "options.json";
    }

    void SetUp() override { watcher.Play(""); }

    void TearDown() override
    {
        EXPECT_EQ(watcher.Finish(), 0) << watcher.Output();
        EXPECT_EQ(owner.Finish(), 0) << owner.Output();
    }

    const std::string join = "room join\nwait log \"heard: joined\"\n";
    const TemporaryFolder folder;
    const BackendProgram backend{folder / "backend", {"--options", WriteOptions()}};
    Recruit owner{backend, folder / "owner"};
    Recruit watcher{backend, folder / "watcher"};
};

TEST_F(SoldierAcrossClients, CopyFollowsItsOwnerThroughWoundsDeathAndRespawn)
{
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
}

TEST_F(SoldierAcrossClients, ShotsSpareAFriendSetOffAMineHitATurretAndKillAnEnemy)
{
    owner.Play(join + "drill enlist 0 0\ndrill side 0\nwait soldier weapon 3");
    watcher.Play(join + "drill enlist 0.55 10\nwait soldier copy weapon 3");

    // Each time the trigger is held for one round only.
    const auto shoot = [&](int roundsLeft) {
        owner.Play(fmt::format("drill fire\nwait soldier rounds 0 {}\ndrill cease", roundsLeft));
    };
    owner.Play(
        "drill look 0 -3.5\nwait soldier copy weapon 3\nsleep 0.5\ndrill fire\nexpect soldier rounds 30 for 0.5\n"
        "expect soldier aimed 0\ndrill cease\ndrill side 1\nwait soldier aimed 1 within 0.2");
    shoot(29);
    watcher.Play("wait soldier armour 390 410");

    // A mine is worth a shot even in front of a friend.
    owner.Play("drill side 0\nwait soldier aimed 0 within 0.2");
    watcher.Play("drill mine 0.55 5");
    owner.Play("wait object 'Mine(Clone)'\nwait soldier aimed 1 within 0.2\nsleep 0.2");
    shoot(28);
    watcher.Play("wait log \"mine shot by 1\"\nexpect soldier TakenHits 1 for 0.5");

    // A turret is worth a shot only if it is an enemy's, and it takes the plain attack value.
    owner.Play("wait no object 'Mine(Clone)'");
    watcher.Play("drill turret 0.55 5");
    owner.Play(
        "wait object 'Turret(Clone)'\nwait soldier aimed 0 within 0.2\ndrill side 1\nwait soldier aimed 1 within 0.2");
    shoot(27);
    watcher.Play("wait log \"turret hit by 1 for 100\"\nexpect soldier TakenHits 1");

    owner.Play("wait no object 'Turret(Clone)'\ndrill look 0 -0.4\nsleep 0.2");
    shoot(26);
    watcher.Play("wait soldier armour 60 140");

    owner.Play("wait soldier copy armour 60 140\ndrill fire\nwait soldier copy visible 0\ndrill cease");
    watcher.Play("expect soldier armour 0\nwait soldier visible 0");
}

TEST_F(SoldierAcrossClients, AMineGoesOffOnlyForAnArmedEnemyAndBlastsEveryoneInReachOnce)
{
    owner.Play(join + "drill enlist 0 0\nwait soldier weapon 3");
    watcher.Play(join + "drill enlist 0.55 10\nwait soldier copy weapon 3");

    // The mine is laid under its owner, and under the enemy as well before it is armed.
    owner.Play("drill side 1\ndrill landmine 0 0\nwait object 'Landmine(Clone)'");
    watcher.Play("wait object 'Landmine(Clone)'\ndrill respawn 0.6 0");
    owner.Play("wait soldier copy x 0.5 0.7\nexpect object 'Landmine(Clone)' for 1");

    // Armed, it blasts both: its power is a share of each victim's own armour, the owner not spared by the blast.
    owner.Play("wait no object 'Landmine(Clone)' within 2");
    watcher.Play("wait soldier armour 75\nexpect soldier TakenHitsLandmine 1\nwait no object 'Landmine(Clone)'");
    owner.Play("wait soldier armour 75\nwait soldier copy armour 75\nexpect soldier copy armour 75 for 1");
}

TEST_F(SoldierAcrossClients, AGrenadeThatTouchesAnEnemyBlastsHimAtOnceOnBothClients)
{
    owner.Play(join + "drill enlist 0 0\ndrill side 1\nwait soldier weapon 3");
    watcher.Play(join + "drill enlist 0.55 10\nwait soldier copy weapon 3");

    owner.Play("drill look 0 -3.5\nwait soldier copy weapon 3\nsleep 0.5\ndrill grenade\nexpect soldier rounds 30");
    watcher.Play("wait object 'Grenade(Clone)'\nwait no object 'Grenade(Clone)' within 3");
    watcher.Play("wait soldier armour 150\nexpect soldier TakenHitsGrenade 1\nexpect soldier armour 150 for 1");
    owner.Play("wait soldier copy armour 150\nexpect soldier armour 500");
}

TEST_F(SoldierAcrossClients, AMedkitHealsAShareOfTheWholeArmourOnBothClientsAndIsKeptWhileHeIsWhole)
{
    owner.Play(join + "drill enlist 0 0 100\nwait soldier weapon 3\ndrill stock 2 3 0.3\nsleep 1.1");
    watcher.Play(join + "wait soldier copy armour 100");

    owner.Play("drill use 2\nwait log \"refused 2\"\nexpect carries 2 3\ndrill hurt 60\nwait soldier armour 40");
    watcher.Play("wait soldier copy armour 40");
    owner.Play("drill use 2\nwait log \"used 2\"\nexpect carries 2 2\nwait soldier armour 70 within 0.5");
    watcher.Play("wait soldier copy armour 70\nexpect soldier copy armour 70 for 0.5");
}

TEST_F(SoldierAcrossClients, AThrowRestartsTheReloadThatItBrokeAndTheGrenadeIsSeenToFlyLandAndBlast)
{
    // Far back on the ground, since the grenade rolls on for some 50 m on the flat.
    owner.Play(join + "drill enlist 0 -40\nwait soldier weapon 3\ndrill stock 1 3\nsleep 3.1");
    watcher.Play(join + "drill enlist 8 -50\nwait soldier copy weapon 3");

    // Empty the magazine so that the throw breaks in on its reload.
    owner.Play("drill look 0 -12\ndrill fire\nwait soldier rounds 0 within 5\ndrill cease\nwait soldier reloading 1");
    owner.Play("drill grenade\nwait soldier reloading 0 within 0.1\ndrill use 1\nwait log \"refused 1\"\n"
               "expect carries 1 3");

    // The watcher sees it in the air, not far below the map, then on the ground, and its blast where the owner's
    // grenade went off.
    watcher.Send("wait grenade y 1 40 within 2\nwait grenade y -0.5 0.6 within 4");
    // The fuse burns 4 to 5 s from the throw, which itself takes half a second: 8 s leave a loaded machine room.
    const std::array<float, 3> exploded = owner.BlastAfter("wait no object 'Grenade(Clone)' within 8");
    const std::array<float, 3> seen =
        watcher.BlastAfter("wait no object 'Grenade(Clone)' within 1\nwait blast 0 -10 40 within 0.5");
    EXPECT_GT(std::hypot(exploded[0], exploded[2] + 40), 10) << "the grenade never flew";
    EXPECT_NEAR(exploded[1], 0, 0.6) << "the grenade went off away from the ground";
    // A copy glides one state (0.1 s) behind, and the grenade may still roll at some 3 m/s, or bounce, when its fuse
    // ends.
    for (size_t axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(seen[axis], exploded[axis], 1) << "axis " << axis;

    // Both restart the broken reload once the gun is back.
    owner.Play("wait soldier rounds 30");
    watcher.Play("wait soldier copy rounds 30");
    owner.Play("wait no object 'Grenade(Clone)'\nexpect soldier armour 500");
}

TEST_F(SoldierAcrossClients, APunchOfAttack100HurtsTheOtherBy270To330)
{
    owner.Play(join + "drill enlist 0 0\nwait soldier weapon 3");
    // Past the protection of his first life.
    watcher.Play(join + "drill enlist 0 0.6\nwait soldier copy weapon 3\nwait soldier invulnerable 0");
    owner.Play("wait soldier copy z 0.5 0.8\ndrill punch");
    watcher.Play("wait soldier armour 170 230\nexpect soldier armour 170 230 for 0.5");
    owner.Play("wait soldier copy armour 170 230\nexpect soldier armour 500");
}

} // namespace
