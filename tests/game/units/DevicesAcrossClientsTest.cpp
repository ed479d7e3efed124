#include "backend/game_server/OptionsDocument.h"
#include "engine/value/Json.h"
#include "support/OnlineGame.h"

namespace {

constexpr int TURRET = 6;
constexpr int GUN_DRONE = 7;
constexpr int STRIKE_DRONE = 9;

/// The shipped devices, made gentle enough for both players to live through them: a turret of 10 a shot twice a
/// second for 20 seconds, a gun drone of 5 a shot for 12 seconds, a strike drone that takes a third of its victim's
/// armour.
std::string GentleDevices()
{
    const engine::Value document = backend::OptionsDocument::Load({});
    const engine::Value& consumables = document["options"]["TanksData"]["consumables"];
    for (int i = 0; i < static_cast<int>(consumables.Items().size()); ++i) {
        engine::Value& entry = consumables.At(i);
        const int id = entry["id"].IntOr(0);
        if (id == TURRET) {
            entry.Set("duration", 20);
            entry.Set("effects", engine::Json::Parse(R"([{"parameter": "Armor", "modifier": "Product", "value": 0.8},
                {"parameter": "RoF", "modifier": "Fixed", "value": 120},
                {"parameter": "Attack", "modifier": "Fixed", "value": 10}])")
                                     .value());
        } else if (id == GUN_DRONE) {
            entry.Set("duration", 12);
            entry.Set("effects", engine::Json::Parse(R"([{"parameter": "Armor", "modifier": "Product", "value": 0.4},
                {"parameter": "RoF", "modifier": "Fixed", "value": 150},
                {"parameter": "Attack", "modifier": "Fixed", "value": 5},
                {"parameter": "Speed", "modifier": "Fixed", "value": 5}])")
                                     .value());
        } else if (id == STRIKE_DRONE) {
            entry.At("item").Set("value", 0.3);
        }
    }
    engine::Value patch = engine::Json::Parse(R"({"options": {"GameData": {"maxInactivityTime": 1000},
        "BotSettings": {"isBotsEnabled": false}}})")
                              .value();
    patch.At("options").Set("TanksData", engine::Value::NewDictionary());
    patch.At("options").At("TanksData").Set("consumables", consumables);
    return engine::Json::Write(patch);
}

class DevicesAcrossClients : public testing::Test {
protected:
    void Enter()
    {
        ASSERT_TRUE(first.Plays("enter-battle 801\nwait object Vehicle_1 within 90"));
        ASSERT_TRUE(second.Plays("enter-battle 801\nwait soldier copy visible 1 within 90\nwait soldier visible 1\n"
                                 "meet-rival\nsleep 1"));
        ASSERT_TRUE(first.Plays("wait soldier copy visible 1"));
    }

    const OnlineBackend backend{GentleDevices()};
    OnlineGame first{backend};
    OnlineGame second{backend};
};

TEST_F(DevicesAcrossClients, ATurretFiresTwiceASecondHitsOnceShowsItsTimeToItsOwnerAndFallsToAnEnemy)
{
    Enter();

    // The owner sees its seconds; the enemy sees its health only, and takes two hits a second, each counted once.
    ASSERT_TRUE(first.Plays("put-device Turret 6\nexpect devices 1\nwait text \"19\" in Indicator/Time within 3"));
    ASSERT_TRUE(second.Plays(R"(wait devices 1
                                expect object Indicator/Bar
                                expect no object Indicator/Time
                                wait soldier TakenHitsTurret 1 within 10
                                sleep 4
                                expect soldier TakenHitsTurret 7 11
                                expect soldier TakenDamageTurret 60 130)"));

    // It is gone after its twenty seconds, on both clients: it still stands in its last second, by its own clock,
    // however long the steps above took.
    ASSERT_TRUE(first.Plays("wait device-time 0.5 1.5 within 20\nexpect devices 1\nwait devices 0 within 3"));
    ASSERT_TRUE(second.Plays("wait devices 0 within 2"));

    // An enemy shoots the next one down. Its owner steps out of the line of fire first, so every shot goes into the
    // turret and he lives through it.
    ASSERT_TRUE(first.Plays("put-device Turret 6\nexpect devices 1\nstep-out-of-fire"));
    ASSERT_TRUE(second.Plays(R"(wait devices 1
                                sight-device
                                key LeftControl down
                                wait devices 0 within 10
                                key LeftControl up
                                expect soldier copy armour 1 100000)"));
    ASSERT_TRUE(first.Plays("wait devices 0 within 2\nexpect soldier armour 1 100000"));

    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
}

TEST_F(DevicesAcrossClients, DronesHuntTheEnemyUnderAnyMasterAndLeaveWithTheirOwner)
{
    Enter();

    // The second player's gun drone follows the first and fires at him.
    ASSERT_TRUE(second.Plays("put-device TurretDrone 7\nexpect devices 1"));
    ASSERT_TRUE(first.Plays("wait devices 1\nwait soldier TakenHitsTurretDrone 1 within 15"));

    // The master changes while it flies, and it lives out its time. The drones keep apart, so a strike drone only
    // gets at him once the gun drone has gone: it makes for him and blows up.
    ASSERT_TRUE(first.Plays("hand-bots-over\nwait no master within 5"));
    ASSERT_TRUE(second.Plays("wait master within 5\nexpect devices 1\nwait devices 0 within 12"));
    ASSERT_TRUE(first.Plays("wait devices 0 within 2"));
    ASSERT_TRUE(second.Plays("put-device ExplosiveDrone 9\nexpect devices 1"));
    ASSERT_TRUE(first.Plays("wait soldier TakenHitsExplosiveDrone 1 within 20\nwait devices 0 within 2\n"
                            "expect soldier TakenHitsExplosiveDrone 1"));

    // When its owner quits, his drone goes with him.
    ASSERT_TRUE(second.Plays("put-device TurretDrone 7\nexpect devices 1"));
    ASSERT_TRUE(first.Plays("wait devices 1"));
    EXPECT_EQ(second.Program().Finish(), 0) << second.Program().Output();
    ASSERT_TRUE(first.Plays("wait devices 0 within 10\nexpect soldier visible 1"));
    EXPECT_EQ(first.Program().Finish(), 0) << first.Program().Output();
}

} // namespace
