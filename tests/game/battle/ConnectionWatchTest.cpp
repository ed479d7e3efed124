/*
 * Checks what becomes of places, bots and the role of master when a connection is lost or given
 * up. The watch trims the list of held places, and it lets a leaver go once he has an answer or
 * has waited long enough. Hits on a bot are gathered before its health is published, so a
 * departing master has to pass them on first, and several tests compare what the other peers heard
 * and in which order. Many tests set a delay of 0.6 s for a round trip, 0.3 s each way, and place
 * their events between the request and its answer.
 */
#include "engine/scene/Lifecycle.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/battle/connection/HighPingDetector.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/startup/GameData.h"
#include "game/units/UnitsInRoom.h"

namespace {

/// This client is the master, and the other player the next one.
class ConnectionWatch : public UnitsInRoom {
protected:
    // The watch is added once the members of the base fixture are ready, so it wakes in a room
    // that has been joined.
    ConnectionWatch() { watch = SceneObject::Create("Connection")->Add<BattleConnectManager>(); }

    static WireValue Places(std::initializer_list<PlayerDisconnectInfo> places)
    {
        PlayerDisconnectInfo::List list;
        for (const PlayerDisconnectInfo& place : places)
            list.push_back(std::make_shared<PlayerDisconnectInfo>(place));
        return WireValue(list);
    }

    // The second number of a held place is the network time at which it lapses, so a negative
    // offset gives one that has already lapsed.
    static float FromNow(float seconds) { return static_cast<float>(Realtime::NetworkTime()) + seconds; }

    Ref<BattleConnectManager> watch;
};

TEST_F(ConnectionWatch, TheMasterLetsHeldPlacesLapseAndRewritesOnlyAChangedList)
{
    const EventCount trimmed(EventId::RoomBusyListTrimmed);
    // The list in "bs" and the count in "rp" describe the same places and are rewritten together.
    // Place 4 goes at once and the count falls to 2; place 6 has three seconds left and is still
    // held at 2.6 s.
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

    // When the last place lapses the key is cleared altogether, not left as an empty list.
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
    // About 2.8 s have passed without an answer, and the limit is 3. The continuation must run
    // only after the connection has been closed.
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
    // The hit takes 30 from the bot's 100, and the health of 70 is not yet in the room when the
    // departure begins.
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
    bool continued = false;
    watch->ForcedDisconnect("Disconnect due to high ping", false,
                            Delegate<>(watch.Get(), [&continued] { continued = true; }));
    RunFrames(2);
    // Drops the notice from what the other player has heard, so the comparison below begins with
    // the answer.
    other.Take();

    SendFromOther(EventId::MasterDisconnectAnswer, EventInfo_SimpleEvent());
    RunFrames(4);
    EXPECT_FALSE(Realtime::IsConnected());
    EXPECT_TRUE(continued);
    // The order is the point: the health has to be in the room before the role moves on and before
    // the leaver is gone.
    EXPECT_EQ(other.Take(),
              (Lines{"room bthl900=70", fmt::format("master {}", other->LocalPlayer()->Actor()), "1 left"}));
}

TEST_F(ConnectionWatch, AMasterCutOffByHighPingPublishesHisBotsLastHitsBeforeHeGoes)
{
    GameData::shellHitSyncInterval = 60; // the burst is still unpublished when his ping gives out
    CreateBot(900);
    SceneObject::Create("Connection")->Add<HighPingDetector>();
    // A round trip of 600 ms is above the limit of 300, so the detector itself ends the
    // connection. Nobody answers by hand here.
    relay.SetConditions({.delaySeconds = 0.6});
    Dispatcher::Send(EventId::MainTankAppeared);
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
    other.Take();

    ASSERT_TRUE(RunUntil([] { return !Realtime::IsConnected(); }, 10));
    RunSeconds(1);
    ASSERT_TRUE(game.log.Has("Disconnect due to high ping! Max ping=300"));
    const Lines heard = other.Take();
    // Gives the position of a line in what was heard, so that two of them can be compared.
    const auto at = [&](const std::string& line) { return std::ranges::find(heard, line) - heard.begin(); };
    EXPECT_EQ(std::ranges::count(heard, "room bthl900=70"), 1) << testing::PrintToString(heard);
    EXPECT_LT(at("room bthl900=70"), at("1 left"));
}

/// This client leaves, and while the answer to his notice is on its way, he asks the relay to hand his role to a third
/// player. Each way takes 0.3 s: a hit lands on his bot at 0.9 s, the answer at 1.2 s, and the request reaches the
/// relay at 1.3 s, which tells him how it went at 1.6 s, or at 1.5 s that the heir has gone.
class MasterLeavingMidHandOver : public ConnectionWatch {
protected:
    MasterLeavingMidHandOver()
    {
        heir.InRoom();
        CreateBot(900);
        RunFrames(2);
    }

    // Sends each event early enough to land at the times given above: the hit at 0.3 s for 0.9 s,
    // the answer at 0.6 s for 1.2 s. The request goes out at 1.0 s, after the hit has landed but
    // before the answer has, so the answer finds the role on its way. The last wait leads to 3.5
    // s, past the limit of 3, by which time this client must be gone in either case.
    void LeaveWhileHandingOver(bool isHeirLeaving)
    {
        relay.SetConditions({.delaySeconds = 0.6});
        watch->ForcedDisconnect("Disconnect due to high ping", false);
        RunSeconds(0.3f);
        RaiseFromOther(EventId::ShellHit, std::make_shared<EventInfo_IIIIV>(900, 30, 2, 0, Vector3{}));
        RunSeconds(0.3f);
        RaiseFromOther(EventId::MasterDisconnectAnswer, std::make_shared<EventInfo_SimpleEvent>());
        RunSeconds(0.3f);
        if (isHeirLeaving)
            heir->LeaveRoom();
        RunSeconds(0.1f);
        ASSERT_TRUE(Realtime::HandMasterTo(heir->LocalPlayer()->Actor()));
        other.Take();
        heir.Take();
        RunSeconds(2.5f);
        ASSERT_FALSE(Realtime::IsConnected());
    }

    // Raises the event without running any frames, so the times at which the tests send are
    // exactly those they wait for.
    void RaiseFromOther(EventId id, const std::shared_ptr<EventInfo>& info)
    {
        const auto envelope = std::make_shared<Dispatcher::PhotonEventAdapter>(static_cast<int>(id), info);
        other->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, envelope, {SendTo::Others});
    }

    Peer heir{relay, "heir"};
};

TEST_F(MasterLeavingMidHandOver, WhenTheRelayTurnsTheHeirDownTheNextMasterGetsTheBotsLastHits)
{
    LeaveWhileHandingOver(true);
    const Lines heard = other.Take();
    const auto at = [&](const std::string& line) { return std::ranges::find(heard, line) - heard.begin(); };
    EXPECT_EQ(std::ranges::count(heard, "room bthl900=70"), 1) << testing::PrintToString(heard);
    EXPECT_LT(at("room bthl900=70"), at("1 left")) << "he takes it while he does not own the bot yet";
}

TEST_F(MasterLeavingMidHandOver, WhenTheHeirTakesTheRoleHeGetsTheBotsLastHits)
{
    LeaveWhileHandingOver(false);
    const Lines heard = heir.Take();
    const auto isHandedOver = [](const std::string& line) {
        return line.find("TakeHandedOverDamage[30, 2, 0, False, [1, 30]]") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(heard, isHandedOver), 1) << testing::PrintToString(heard);
    // The burst goes one way only: to the heir as damage handed over, and not to the room as a
    // finished health too.
    EXPECT_EQ(std::ranges::count(other.Take(), "room bthl900=70"), 0);
}

/// The heir leaves just before the request reaches the relay, which turns it down. A hit that reaches this client
/// meanwhile goes to the master through the relay, so it comes back to him, a round trip after he hears that the heir
/// has gone. Each way takes 0.3 s.
TEST_F(MasterLeavingMidHandOver, HitsPassedOnWhileTheHeirIsTurnedDownAreTakenBeforeHeGoes)
{
    // The notice goes out before the delay is set and is therefore not part of the timing. The hit
    // and the answer land together at 0.6 s. The heir leaves at 0.1 s and the request follows at
    // 0.15 s, so the relay turns it down, but this client does not know that yet when the hit
    // lands. It has been let go by then and still has to wait for the hit it passed on.
    watch->ForcedDisconnect("Disconnect due to high ping", false);
    RunFrames(2);
    relay.SetConditions({.delaySeconds = 0.6});
    RaiseFromOther(EventId::ShellHit, std::make_shared<EventInfo_IIIIV>(900, 30, 2, 0, Vector3{}));
    RaiseFromOther(EventId::MasterDisconnectAnswer, std::make_shared<EventInfo_SimpleEvent>());
    RunSeconds(0.1f);
    heir->LeaveRoom();
    RunSeconds(0.05f);
    ASSERT_TRUE(Realtime::HandMasterTo(heir->LocalPlayer()->Actor()));
    other.Take();
    RunSeconds(2.5f);

    ASSERT_FALSE(Realtime::IsConnected());
    const Lines heard = other.Take();
    const auto at = [&](const std::string& line) { return std::ranges::find(heard, line) - heard.begin(); };
    EXPECT_EQ(std::ranges::count(heard, "room bthl900=70"), 1) << testing::PrintToString(heard);
    EXPECT_LT(at("room bthl900=70"), at("1 left"));
}

/// A hit passed on while his role went to the heir stays with the heir, so when the role has come back, a departure
/// waits for nothing of it. Each way takes 0.3 s.
TEST_F(MasterLeavingMidHandOver, WhatWentToAnEarlierHeirIsNotAwaitedAtDeparture)
{
    relay.SetConditions({.delaySeconds = 0.6});
    // The counter grows with each event passed on to the master. Comparing it later proves that
    // this hit really took that path; otherwise the test would show nothing.
    const int passedOn = Dispatcher::PassedOnToMaster();
    RaiseFromOther(EventId::ShellHit, std::make_shared<EventInfo_IIIIV>(900, 30, 2, 0, Vector3{}));
    RunSeconds(0.1f);
    ASSERT_TRUE(Realtime::HandMasterTo(heir->LocalPlayer()->Actor()));
    RunSeconds(1);
    ASSERT_GT(Dispatcher::PassedOnToMaster(), passedOn);
    ASSERT_TRUE(heir->HandMasterTo(Realtime::LocalPlayer()->Actor()));
    RunSeconds(1);
    ASSERT_TRUE(Realtime::IsMaster());

    watch->ForcedDisconnect("Disconnect due to high ping", false);
    RaiseFromOther(EventId::MasterDisconnectAnswer, std::make_shared<EventInfo_SimpleEvent>());
    // The answer lands at 0.6 s. If the hit of the earlier hand-over were still awaited, the
    // connection would be open now.
    RunSeconds(0.9f);
    EXPECT_FALSE(Realtime::IsConnected()) << "the answer came at 0.6 s";
}

TEST_F(MasterLeavingMidHandOver, AQuitEndsTheWaitAtOnceEvenWithTheRoleOnItsWay)
{
    relay.SetConditions({.delaySeconds = 0.6});
    watch->ForcedDisconnect("Disconnect due to high ping", false);
    ASSERT_TRUE(Realtime::HandMasterTo(heir->LocalPlayer()->Actor()));
    RunSeconds(0.2f);
    ASSERT_TRUE(Realtime::IsConnected());
    // Only 0.2 s have passed, so neither an answer nor the limit of three seconds can have ended
    // the wait. The quit alone does.
    engine::Lifecycle::AnnounceQuit();
    RunFrames(2);
    EXPECT_FALSE(Realtime::IsConnected());
}

/// This client is the master of three.
class MasterHandOver : public UnitsInRoom {
protected:
    MasterHandOver() { third.InRoom(); }

    Peer third{relay, "third"};
};

// Properties stay set from one case to the next, so the order of the cases matters: both players
// keep the key from the third case on, and the samples of 40 and 90 set in the fifth decide the
// last two. Having the key is enough, even with the value false, and clearing it takes the
// eligibility away. Without any ping a player counts as 10000.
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
        // The properties need a few frames to travel from the peers to this client.
        RunFrames(3);
        const auto candidate = HighPingDetector::FindPlayerWithMinPing();
        EXPECT_EQ(candidate ? candidate->player->Actor() : 0, actor) << why;
        EXPECT_EQ(candidate ? candidate->ping : 0, ping) << why;
    }
}

/// The third player takes the role and leaves before the health of this client's last burst reaches him, so the
/// role and the burst both come back. Each way takes 0.3 s.
TEST_F(MasterHandOver, ABurstThatComesBackWithTheRoleIsTakenOnce)
{
    const auto bot = CreateBot(900);
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
    ASSERT_EQ(bot->Armor(), 70);
    relay.SetConditions({.delaySeconds = 0.6});
    ASSERT_TRUE(Realtime::HandMasterTo(third->LocalPlayer()->Actor()));
    // At 0.3 s the relay moves the role and at 0.6 s this client hears of it and sends the burst
    // after it. The third player left at 0.5 s, which the relay knows at 0.8 s, just before the
    // burst gets there.
    RunSeconds(0.5f);
    third->LeaveRoom();
    RunSeconds(0.3f);
    ASSERT_FALSE(Realtime::IsMaster()) << "the burst is on its way to the third player";
    RunSeconds(1.5f);

    ASSERT_TRUE(Realtime::IsMaster());
    // The 30 points are off the bot already. Taken a second time on their return, they would leave
    // 40.
    EXPECT_EQ(bot->Armor(), 70);
    EXPECT_EQ(Realtime::Room().Get("bthl900"), WireValue(70));
    EXPECT_EQ(bot->announcedKills, 0);
}

TEST_F(MasterHandOver, ASlowMasterHandsOverAfterTwoExcessiveSamples)
{
    GameData::maxPing = 100000; // no disconnect for the slow connection meanwhile
    other->LocalPlayer()->Set({{"isCanBeMaster", false}, {"ping", 40}});
    SceneObject::Create("Connection")->Add<HighPingDetector>();
    relay.SetConditions({.delaySeconds = 0.6});
    // Waits until the measured time is past the limit, so that the very first sample after the
    // tank appears is excessive.
    ASSERT_TRUE(RunUntil([] { return Realtime::RoundTripTime() > 400; }, 10));
    Dispatcher::Send(EventId::MainTankAppeared);

    RunSeconds(1.5f);
    EXPECT_FALSE(game.log.Has("Switch master")) << "one excessive sample is tolerated";
    ASSERT_TRUE(RunUntil([] { return !Realtime::IsMaster(); }, 3));
    // The third player never received the key, so player 2 is the only candidate.
    EXPECT_EQ(Realtime::Room().Master()->Actor(), 2);
    EXPECT_TRUE(game.log.Has("Switch master based on the =Max Ping= to"));
    EXPECT_TRUE(game.log.Has("(average ping: 40)"));
}

} // namespace
