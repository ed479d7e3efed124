#include "game/battle/connection/BattleConnectManager.h"
#include "game/battle/connection/HighPingDetector.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/startup/GameData.h"
#include "game/units/UnitsInRoom.h"

namespace {

/// This client is the master, and the other player the next one.
class ConnectionWatch : public UnitsInRoom {
protected:
    ConnectionWatch() { watch = SceneObject::Create("Connection")->Add<BattleConnectManager>(); }

    static WireValue Places(std::initializer_list<PlayerDisconnectInfo> places)
    {
        PlayerDisconnectInfo::List list;
        for (const PlayerDisconnectInfo& place : places)
            list.push_back(std::make_shared<PlayerDisconnectInfo>(place));
        return WireValue(list);
    }

    static float FromNow(float seconds) { return static_cast<float>(Realtime::NetworkTime()) + seconds; }

    Ref<BattleConnectManager> watch;
};

TEST_F(ConnectionWatch, TheMasterLetsHeldPlacesLapseAndRewritesOnlyAChangedList)
{
    const EventCount trimmed(EventId::RoomBusyListTrimmed);
    Realtime::Room().Set({{"bs", Places({{4, FromNow(-1), 0}, {5, FromNow(60), 1}, {6, FromNow(3), 0}})}, {"rp", 3}});
    Dispatcher::Send(EventId::NowImMaster, EventInfo_B(true));
    RunSeconds(0.6f);
    EXPECT_EQ(trimmed.count, 1);
    EXPECT_EQ(Realtime::Room().Get("rp"), WireValue(2));
    EXPECT_EQ(watch->GetDisconnectInfoForPlayer(4), nullptr);
    ASSERT_NE(watch->GetDisconnectInfoForPlayer(5), nullptr);
    EXPECT_EQ(watch->GetDisconnectInfoForPlayer(5)->TeamId, 1);

    RunSeconds(2);
    EXPECT_EQ(trimmed.count, 1) << "nothing had lapsed";
    RunSeconds(2);
    EXPECT_EQ(trimmed.count, 2);
    EXPECT_EQ(watch->GetDisconnectInfoForPlayer(6), nullptr);

    Realtime::Room().Set({{"bs", Places({{5, FromNow(-1), 1}})}});
    RunSeconds(2);
    EXPECT_TRUE(Realtime::Room().Get("bs").IsNull());
    EXPECT_EQ(Realtime::Room().Get("rp"), WireValue(0));
    EXPECT_EQ(watch->GetDisconnectInfoForPlayer(5), nullptr);
}

TEST_F(ConnectionWatch, ALeaverWithoutAnAnswerWaitsThreeSecondsAndThenCountsAsCutOff)
{
    const EventCount troubles(EventId::TroubleDisconnect);
    bool continued = false;
    watch->ForcedDisconnect("Disconnect due to high ping", false,
                            Delegate<>(watch.Get(), [&continued] { continued = true; }));
    RunFrames(3);
    EXPECT_EQ(other.Take(), Lines{"event 1 from 1: custom type"}) << "the notice goes to the next master";
    RunSeconds(2.8f);
    EXPECT_TRUE(Realtime::IsConnected());
    EXPECT_FALSE(continued);

    RunSeconds(0.3f);
    EXPECT_FALSE(Realtime::IsConnected());
    EXPECT_TRUE(continued);
    RunFrames(2);
    EXPECT_EQ(troubles.count, 1) << "the battle had not called it normal";
    EXPECT_EQ(BattleStatisticsManager::BattleStats().At("ConnectionFailed"), 1);
    EXPECT_EQ(BattleStatisticsManager::BattleStats().At("PhotonDisconnect"), 1);
}

TEST_F(ConnectionWatch, AMasterWhoIsLetGoAtOncePublishesHisBotsLastHitsBeforeHeLeaves)
{
    CreateBot(900);
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
    bool continued = false;
    watch->ForcedDisconnect("Disconnect due to high ping", false,
                            Delegate<>(watch.Get(), [&continued] { continued = true; }));
    RunFrames(2);
    other.Take();

    SendFromOther(EventId::MasterDisconnectAnswer, EventInfo_SimpleEvent());
    RunFrames(4);
    EXPECT_FALSE(Realtime::IsConnected());
    EXPECT_TRUE(continued);
    EXPECT_EQ(other.Take(),
              (Lines{"room bthl900=70", fmt::format("master {}", other->LocalPlayer()->Actor()), "1 left"}));
}

/// This client is the master of three.
class MasterHandOver : public UnitsInRoom {
protected:
    MasterHandOver() { third.InRoom(); }

    Peer third{relay, "third"};
};

TEST_F(MasterHandOver, TheCandidateIsTheEligiblePlayerWithTheBestPingAndNoWebPlayerIfThereIsAnother)
{
    const WireValue none;
    const struct {
        const char* why;
        Properties second, third;
        int actor, ping;
    } cases[] = {
        {"nobody is eligible", {}, {}, 0, 0},
        {"the key alone makes one eligible", {{"isCanBeMaster", false}}, {}, 2, 10000},
        {"without any pings the lower actor", {{"isCanBeMaster", false}}, {{"isCanBeMaster", false}}, 2, 10000},
        {"the averages first", {{"averagePing", 80}, {"ping", 10}}, {{"averagePing", 50}}, 3, 50},
        {"then the samples", {{"averagePing", none}, {"ping", 40}}, {{"averagePing", none}, {"ping", 90}}, 2, 40},
        {"a web player gives way", {{"isWebGl", true}}, {}, 3, 90},
        {"unless he is the only one", {}, {{"isCanBeMaster", none}}, 2, 40},
    };
    for (const auto& [why, second, thirds, actor, ping] : cases) {
        other->LocalPlayer()->Set(second);
        third->LocalPlayer()->Set(thirds);
        RunFrames(3);
        const auto candidate = HighPingDetector::FindPlayerWithMinPing();
        EXPECT_EQ(candidate ? candidate->player->Actor() : 0, actor) << why;
        EXPECT_EQ(candidate ? candidate->ping : 0, ping) << why;
    }
}

TEST_F(MasterHandOver, ASlowMasterHandsOverAfterTwoExcessiveSamples)
{
    GameData::maxPing = 100000; // no disconnect for the slow connection meanwhile
    other->LocalPlayer()->Set({{"isCanBeMaster", false}, {"ping", 40}});
    SceneObject::Create("Connection")->Add<HighPingDetector>();
    relay.SetConditions({.delaySeconds = 0.6});
    ASSERT_TRUE(RunUntil([] { return Realtime::RoundTripTime() > 400; }, 10));
    Dispatcher::Send(EventId::MainTankAppeared);

    RunSeconds(1.5f);
    EXPECT_FALSE(game.log.Has("Switch master")) << "one excessive sample is tolerated";
    ASSERT_TRUE(RunUntil([] { return !Realtime::IsMaster(); }, 3));
    EXPECT_EQ(Realtime::Room().Master()->Actor(), 2);
    EXPECT_TRUE(game.log.Has("Switch master based on the =Max Ping= to"));
    EXPECT_TRUE(game.log.Has("(average ping: 40)"));
}

} // namespace
