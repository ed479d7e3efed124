/*
 * Plays realtime clients against a test relay and compares the lines each Peer has heard with an
 * exact expected list. A call on a client changes its state at once, while the relay's answers are
 * heard as frames run, so the tests alternate between calls, RunFrames or RunSeconds, and Take.
 * Take hands over the lines gathered so far and starts afresh; without it, earlier lines would mix
 * into the next expectation. Delay, loss and outages are set on the relay and therefore reach
 * every peer built on it. Long pauses are made by stretching a single frame, which all peers of a
 * test share.
 */
#include "engine/device/Folders.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"
#include "support/TestRelay.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RealtimeClientTest : public testing::Test {
protected:
    /// Ann, Bob and Cat are actors 1 to 3 of one room.
    void Gather()
    {
        // Entering one after the other is what gives the actor numbers 1, 2 and 3 that the tests
        // count on.
        for (Peer* peer : {&ann, &bob, &cat})
            peer->InRoom();
        // Ann and Bob have heard the later ones enter and must drop those lines. Cat came last and
        // has none.
        ann.Take();
        bob.Take();
    }

    // Declared before the peers, which hold on to it: members are destroyed in reverse order, so
    // the relay outlives them.
    TestRelay relay{{.appVersion = ""}};
    Peer ann{relay, "ann"};
    Peer bob{relay, "bob"};
    Peer cat{relay, "cat"};
};

TEST_F(RealtimeClientTest, StatesChangeInsideTheCallAndCallbacksFollow)
{
    // There is no lobby to join before a connection, and the refusal leaves Connect free to work
    // on the next line.
    EXPECT_FALSE(ann->JoinLobby());
    ASSERT_TRUE(ann->Connect());
    EXPECT_EQ(ann->State(), RealtimeState::ConnectingToMasterServer);
    EXPECT_FALSE(ann->Connect());
    RunFrames();
    ASSERT_TRUE(ann->JoinLobby());
    EXPECT_EQ(ann->State(), RealtimeState::JoiningLobby);
    RunFrames();
    ASSERT_TRUE(ann->CreateRoom(""));
    EXPECT_EQ(ann->State(), RealtimeState::Joining);
    // Joining is not yet being in the room, so a write to its properties is refused instead of
    // kept for later.
    EXPECT_FALSE(ann->Room().Set({{"a", 1}}));
    RunFrames();
    // Nothing was taken before, so this is the whole run in order; "created" comes before
    // "joined".
    EXPECT_EQ(ann.Take(), (Lines{"connected", "lobby", "list", "created", "joined"}));
    EXPECT_TRUE(ann->IsMaster() && !ann->InLobby() && !ann->Room().Name().empty());

    ASSERT_TRUE(ann->LeaveRoom());
    EXPECT_EQ(ann->State(), RealtimeState::Leaving);
    RunFrames();
    // Leaving a room leads back to the master server, heard as a second "connected". The lobby she
    // was in before the room is not joined again.
    EXPECT_EQ(ann.Take(), (Lines{"left", "connected"}));
    EXPECT_FALSE(ann->InLobby() || ann->IsMaster());
}

TEST_F(RealtimeClientTest, ADisconnectDeliversWhatWasSentAndIsReportedBeforeTheNextConnect)
{
    Gather();
    // Sent right before the disconnect, and still heard by Ann ahead of "2 left" at the end.
    bob->RaiseEvent(1, "bye", {});
    bob->Disconnect();
    EXPECT_FALSE(bob->IsConnected());
    // "left" is heard within Disconnect itself, but "disconnected" is still owed. The second
    // Disconnect adds nothing, and Connect pays the debt before it starts, so the old connection's
    // end can't be taken for the new one's.
    EXPECT_EQ(bob.Take(), Lines{"left"});
    bob->Disconnect();
    ASSERT_TRUE(bob->Connect());
    EXPECT_EQ(bob.Take(), Lines{"disconnected Requested"});
    RunFrames(3);
    EXPECT_EQ(bob.Take(), Lines{"connected"});
    EXPECT_EQ(ann.Take(), (Lines{"event 1 from 2: bye", "2 left"}));
}

TEST_F(RealtimeClientTest, AClientThatDoesNotFitIsTurnedAwayWithAReason)
{
    // Each case spoils one setting, named by a pointer to member, and leaves the others as they
    // fit the relay, so the reason heard belongs to that setting.
    const struct {
        std::string RealtimeSettings::* setting;
        const char* heard;
    } cases[] = {
        {&RealtimeSettings::appVersion, "disconnected WrongAppVersion"},
        {&RealtimeSettings::protocol, "disconnected WrongProtocol"},
        {&RealtimeSettings::fixedRegion, "disconnected UnknownRegion"},
    };
    for (const auto& [setting, heard] : cases) {
        Peer stranger(relay);
        stranger->settings.*setting = "other";
        stranger->Connect();
        RunFrames(2);
        EXPECT_EQ(stranger.Take(), Lines{heard});
    }
    // Without an appId the call itself refuses, whereas the misfits above are reported later
    // through a callback.
    ann->settings.appId.clear();
    EXPECT_FALSE(ann->Connect());
}

TEST_F(RealtimeClientTest, AStoppedRelayEndsConnectionsAndARestartedOneTakesThemAgain)
{
    ann.InRoom();
    relay.Stop();
    RunFrames(2);
    EXPECT_EQ(ann.Take(), (Lines{"left", "disconnected LinkLost"}));

    // The clock has to go on without a connection: fifteen seconds of frames must move it by
    // fifteen, to the millisecond.
    const double before = ann->Clock().Now();
    ann->Connect();
    RunSeconds(15);
    EXPECT_EQ(ann.Take(), Lines{"disconnected Unreachable"});
    EXPECT_NEAR(ann->Clock().Now() - before, 15, 0.001);

    ann->Connect();
    // Two seconds is well short of the fifteen after which the last attempt had failed, so this
    // same attempt goes through once the relay is back, without another Connect.
    RunSeconds(2);
    relay.Start();
    RunFrames();
    EXPECT_EQ(ann.Take(), Lines{"connected"});
}

TEST_F(RealtimeClientTest, SilenceEndsAConnectionButALongFrameWithinTheKeepAliveTimeDoesNot)
{
    Gather();
    relay.SetConditions({.delaySeconds = 0.2});
    bob->settings.keepAliveSeconds = 30;
    RunFrames();
    // One frame of 59 seconds, in which no client gets to do anything. It exceeds Bob's 30 but not
    // the default that Ann keeps, so he is dropped and she merely hears him leave.
    Time::SetNextFrameLength(59);
    RunSeconds(1);
    EXPECT_EQ(bob.Take(), (Lines{"left", "disconnected AwayTooLong"}));
    EXPECT_EQ(ann.Take(), Lines{"2 left"});

    // With every packet lost, eight seconds of silence are still borne and eleven are not; the
    // limit lies between the two.
    relay.SetConditions({.loss = 1});
    RunSeconds(8);
    EXPECT_TRUE(ann->InRoom());
    RunSeconds(3);
    EXPECT_EQ(ann->State(), RealtimeState::Disconnected);
    relay.SetConditions({});
    // Ann and Cat were cut off by the silence as well, so the room has emptied and no longer
    // exists when Bob asks for it.
    bob.Connected()->JoinRoom("arena");
    RunFrames();
    EXPECT_EQ(bob.Take(), Lines{"join failed Missing"});
}

TEST_F(RealtimeClientTest, OnlyAClientThatRunsInTheBackgroundOutlastsAPauseBeyondTheRelaysPatience)
{
    Gather();
    cat.Take();
    cat->settings.runInBackground = false;
    RunFrames();
    // Bob outlasts the same twenty seconds with the default settings, so it is runInBackground
    // alone that costs Cat her place.
    Time::SetNextFrameLength(20);
    RunSeconds(1);
    EXPECT_EQ(cat.Take(), (Lines{"left", "disconnected AwayTooLong"}));
    EXPECT_EQ(bob.Take(), Lines{"3 left"});
    EXPECT_TRUE(bob->InRoom());
}

TEST_F(RealtimeClientTest, TheBestRegionIsFoundByPingsThatCanBeRepeated)
{
    // Keeps the list beyond the callback, so that the test can read the pings once they have come
    // in.
    struct Watcher : RealtimeListener {
        void OnRegionList(const std::shared_ptr<RegionList>& given) override { list = given; }
        std::shared_ptr<RegionList> list;
    } watcher;
    const ::TemporaryFolder folder;
    Folders::OpenData(folder.Path());
    Realtime::AddListener(watcher);
    relay.SetConditions({.delaySeconds = 0.3});

    ASSERT_TRUE(Realtime::ConnectToBestRegion());
    ASSERT_TRUE(RunUntil([&] { return watcher.list != nullptr; }));
    // The list is given out while its pings are still under way; they are complete by the time the
    // client is ready.
    EXPECT_TRUE(watcher.list->IsPinging() && Realtime::IsConnected());
    ASSERT_TRUE(RunUntil(Realtime::IsConnectedAndReady));
    const auto asia = watcher.list->Find("asia");
    // The delay of 0.3 seconds counts for the whole round trip, hence 300 ms. The 40 allow for
    // answers that wait for the next frame.
    EXPECT_NEAR(asia->ping, 300, 40);
    EXPECT_NEAR(Realtime::RoundTripTime(), 300, 40);

    relay.SetConditions({});
    // Lets whatever is still travelling with the old delay arrive before the new measurement.
    RunSeconds(1);
    RegionPinger pinger(asia);
    pinger.Start();
    EXPECT_FALSE(pinger.IsDone());
    RunFrames();
    EXPECT_TRUE(pinger.IsDone());
    // The second ping overwrites the 300 in the same region object; without any delay it reads 1,
    // not 0.
    EXPECT_EQ(asia->ping, 1);
}

TEST_F(RealtimeClientTest, TheLobbyShowsTheVisibleRoomsOfItsOwnVersionAndTheirChanges)
{
    ann.InRoom("dunes", {.properties = {{"lv", 3}, {"secret", 1}}, .lobbyKeys = {"lv"}, .maxPlayers = 8});
    Peer hidden(relay, "hidden"), older(relay, "older");
    hidden.InRoom("squad", {.isVisible = false});
    older->settings.roomVersion = "0.9";
    older.InRoom("ruins");

    bob.Connected()->JoinLobby();
    RunFrames();
    // "secret" is not among the lobbyKeys, so this write gives Bob no line, while each of the four
    // changes after it gives one.
    ann->Room().Set({{"secret", 2}});
    ann->Room().Set({{"lv", 4}});
    ann->Room().SetOpen(false);
    ann->Room().SetVisible(false);
    // Ann's own changes show in her room at once, before the relay has answered.
    EXPECT_FALSE(ann->Room().IsOpen() || ann->Room().IsVisible());
    ann->Room().SetVisible(true);
    ann->LeaveRoom();
    RunFrames();
    // Hiding the room looks like a removal to the lobby, and showing it again like a new room,
    // still closed and with lv=4. The last removal comes from Ann leaving it empty.
    EXPECT_EQ(bob.Take(), (Lines{"lobby", "list [dunes open 1/8 lv=3]", "list [dunes open 1/8 lv=4]",
                                 "list [dunes closed 1/8 lv=4]", "list [dunes removed]", "list [dunes closed 1/8 lv=4]",
                                 "list [dunes removed]"}));

    OperationAnswer answer;
    bob->answerReceived += {&bob, [&](const OperationAnswer& given) { answer = given; }};
    ASSERT_TRUE(bob->FindFriends({"hidden", "older", "ann"}));
    // One search at a time: the second is refused while the first awaits its answer.
    EXPECT_FALSE(bob->FindFriends({"ann"}));
    RunFrames();
    EXPECT_EQ(answer.operation, 222);
    // The answers keep the order of the names asked for. "hidden" is found with her room although
    // the lobby doesn't list it, "older" is not found from another version, and Ann is found but
    // is in no room.
    EXPECT_EQ(answer.parameters[1].As<std::vector<bool>>(), (std::vector{true, false, true}));
    EXPECT_EQ(answer.parameters[2].As<Lines>(), (Lines{"squad", "", ""}));
    EXPECT_FALSE(bob->IsFindingFriends());
}

TEST_F(RealtimeClientTest, WhoGetsIntoARoom)
{
    const struct {
        const char* why;
        RoomSetup setup;
        Lines bringing;
        const char* heard;
    } cases[] = {
        {"hidden", {.isVisible = false}, {}, "joined"},
        {"closed", {.isOpen = false}, {}, "join failed Closed"},
        {"full", {.maxPlayers = 1}, {}, "join failed Full"},
        {"held for another", {.maxPlayers = 2, .expectedUsers = {"cat"}}, {}, "join failed Full"},
        {"held for him", {.maxPlayers = 2, .expectedUsers = {"bob"}}, {}, "joined"},
        {"no place for his squad", {.maxPlayers = 3}, {"cat", "dan"}, "join failed Full"},
        {"his squad is there", {.maxPlayers = 3}, {"ann", "dan"}, "joined"},
    };
    // The host takes one place and each expected user holds one. With three places, Bob, "cat" and
    // "dan" make four and don't fit; with "ann" already inside, only Bob and "dan" are added,
    // which makes three.
    for (const auto& [why, setup, bringing, heard] : cases) {
        Peer host(relay, "ann"), guest(relay, "bob");
        host.InRoom(why, setup);
        guest.InLobby()->JoinRoom(why, bringing);
        RunFrames();
        EXPECT_EQ(guest.Take(), Lines{heard}) << why;
        // The guest is in exactly one of the two: a failed join leaves him in the lobby.
        EXPECT_NE(guest->InLobby(), guest->InRoom()) << why;
    }

    ann.InRoom();
    bob.Connected()->CreateRoom("arena");
    RunFrames();
    EXPECT_EQ(bob.Take(), Lines{"create failed NameTaken"});
}

TEST_F(RealtimeClientTest, PlayersBringTheirPropertiesAndActorNumbersAreNotReused)
{
    ann.InRoom("arena", {.publishUserIds = true});
    bob->settings.nickname = "Bobby";
    bob->LocalPlayer()->Set({{"hl", 5}, {"gone", 1}});
    // A local edit is not sent, so Ann hears no change from it, but it does decide what Bob brings
    // when he enters again.
    bob.InRoom()->LocalPlayer()->EditLocally().Remove("gone");
    bob->Disconnect();
    bob.Connected()->JoinRoom("arena");
    // Set after the join was asked for but before it is answered, so it reaches Ann as a change
    // after "3 entered".
    bob->LocalPlayer()->Set({{"late", true}});
    RunFrames();

    EXPECT_EQ(ann.Take(), (Lines{"2 entered", "2 left", "3 entered", "player 3 late=True"}));
    const PlayerHandle seen = ann->Room().Players().at(1);
    EXPECT_EQ(seen->Properties(), (Properties{{"hl", 5}, {"late", true}}));
    EXPECT_EQ(seen->UserId() + seen->Nickname(), "bobBobby");
    // Ann can read another player's properties, but her write to them is refused.
    EXPECT_FALSE(seen->Set({{"hl", 0}}));
}

TEST_F(RealtimeClientTest, AnOwnWriteIsNeverUndoneByAnOlderEchoAndAllEndUpAlike)
{
    Gather();
    relay.SetConditions({.delaySeconds = 0.2});
    // This 100 is still travelling when Bob starts to count from nothing, and reaches him amid his
    // own writes.
    ann->Room().Set({{"n", 100}, {"gone", 1}});
    for (int n = 1; n <= 30; ++n) {
        // Each step builds on the value Bob sees. If the 100 or an echo of one of his earlier
        // writes replaced it, the count would jump or fall back and not end at 30.
        bob->Room().Set({{"n", bob->Room().Get("n").Or(0) + 1}});
        bob->LocalPlayer()->Set({{"n", bob->LocalPlayer()->Get("n").Or(0) + 1}});
        RunFrames();
    }
    ann.Take();
    RunSeconds(1);
    cat.Take();
    // The null removes the key, so {"n", 30} is all that remains for everyone below.
    cat->Room().Set({{"n", 30}, {"gone", nullptr}});
    RunSeconds(1);

    EXPECT_EQ(cat.Take(), Lines{"room n=30 gone=null"});
    // Compared as whole lines: Bob's own last write counts, Cat's "room n=30 gone=null" does not.
    EXPECT_EQ(std::ranges::count(bob.lines, "room n=30"), 1);
    for (Peer* peer : {&ann, &bob, &cat}) {
        EXPECT_EQ((*peer)->Room().Properties(), (Properties{{"n", 30}}));
        EXPECT_EQ((*peer)->Room().FindPlayer(2)->Get("n"), 30);
    }
}

TEST_F(RealtimeClientTest, EventsReachTheirAudience)
{
    Gather();
    const struct {
        protocol::Audience audience;
        std::string reached;
    } cases[] = {{{SendTo::Others}, "13"},
                 {{SendTo::All}, "123"},
                 {{SendTo::Master}, "1"},
                 {{SendTo::Actors, {2, 3, 3, 9}}, "23"}};
    // Bob is actor 2. In the last case actor 3 is named twice and 9 doesn't exist; 3 must still
    // hear the event once.
    for (const auto& [audience, reached] : cases) {
        bob->RaiseEvent(7, 1.5f, audience);
        EXPECT_EQ(bob.lines, Lines{});
        RunFrames();
        for (Peer* peer : {&ann, &bob, &cat}) {
            const bool isMeant = reached.find(std::to_string((*peer)->LocalPlayer()->Actor())) != reached.npos;
            // Builds a list of isMeant copies of the line, that is one or none.
            EXPECT_EQ(peer->Take(), Lines(isMeant, "event 7 from 2: 1.5")) << reached;
        }
    }
}

TEST_F(RealtimeClientTest, TheMasterRoleIsHandedOverAndFallsToTheLowestActor)
{
    Gather();
    EXPECT_FALSE(bob->HandMasterTo(2));
    ASSERT_TRUE(ann->HandMasterTo(3));
    // The role moves when the relay answers; until then Ann stays master and is marked as handing
    // it over.
    EXPECT_TRUE(ann->IsMaster() && ann->IsHandingMasterOver());
    RunFrames();
    EXPECT_TRUE(cat->IsMaster() && !ann->IsMaster());
    EXPECT_FALSE(ann->IsHandingMasterOver() || cat->IsHandingMasterOver());

    cat->CloseConnectionOf(1);
    // Asking twice must do no harm: Ann hears a single disconnect.
    cat->CloseConnectionOf(1);
    cat->LeaveRoom();
    RunFrames(2);
    EXPECT_EQ(ann.Take(), (Lines{"master 3", "left", "disconnected ClosedByMaster"}));
    // With 1 and 3 gone, 2 is the lowest actor left. Bob learns of his role before he hears that 3
    // has left.
    EXPECT_EQ(bob.Take(), (Lines{"master 3", "1 left", "master 2", "3 left"}));
}

TEST_F(RealtimeClientTest, ListenersComeAndGoDuringACallback)
{
    struct Meddler : RealtimeListener {
        void OnRoomCreated() override { meddle(); }
        std::function<void()> meddle;
    } meddler;
    auto doomed = std::make_unique<Heard>();
    Heard removed, added, last;
    meddler.meddle = [&] {
        // Runs while "created" is being handed round. One listener is destroyed without being
        // removed first, one is removed, one is added, and the exception must not keep the call
        // from those that follow.
        doomed.reset();
        ann->RemoveListener(removed);
        ann->AddListener(added);
        throw std::runtime_error("meddled");
    };
    ann.Connected();
    // The meddler is added first, so the others have not yet had their turn when it acts.
    for (RealtimeListener* listener : std::initializer_list<RealtimeListener*>{&meddler, doomed.get(), &removed, &last})
        ann->AddListener(*listener);

    ann.InRoom();
    EXPECT_EQ(removed.lines, Lines{});
    // A listener added during a callback misses that one and hears the next.
    EXPECT_EQ(added.lines, Lines{"joined"});
    EXPECT_EQ(last.lines, (Lines{"created", "joined"}));
}

TEST_F(RealtimeClientTest, ABadNetworkKeepsTheOrderAndTheClockAndRepeatsItselfExactly)
{
    const auto play = [](Lines& heard) {
        // Each run has its own relay and peers, so the second starts from the same state as the
        // first.
        TestRelay badRelay;
        Peer sender(badRelay), receiver(badRelay);
        badRelay.SetConditions({.delaySeconds = 0.15, .loss = 0.1});
        sender.InRoom();
        receiver.InRoom();
        std::vector<std::size_t> heardByFrame;
        // Events go out in the first 300 frames; the other 100 leave time for lost ones to be
        // repeated and delivered.
        for (int frame = 0; frame < 400; ++frame) {
            if (frame < 300)
                sender->RaiseEvent(1, frame, {});
            RunFrames();
            heardByFrame.push_back(receiver.lines.size());
        }
        EXPECT_NEAR(sender->Clock().Now(), receiver->Clock().Now(), 0.02);
        heard = receiver.Take();
        return heardByFrame;
    };

    // Sums of these are exact, so both runs round alike.
    const FrameHook exactFrames(Phase::BetweenFrames, [] { Time::SetNextFrameLength(1.0 / 64); });
    // The hook acts between frames, so the first frame has to be given its length here.
    Time::SetNextFrameLength(1.0 / 64);
    Lines heard;
    // Compares how many events had arrived after each frame, not just the total. Both runs fill
    // the same list, and the later one is checked below.
    EXPECT_EQ(play(heard), play(heard));
    ASSERT_EQ(heard.size(), 300u);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(heard[i], fmt::format("event 1 from 1: {}", i));
}

TEST_F(RealtimeClientTest, OfflineHasTheSameEchoesAndEndsWithoutADisconnect)
{
    relay.Stop();
    // Offline needs no relay and no frames: the client is ready, master and actor 1 as soon as the
    // call returns.
    ann->SetOffline(true);
    EXPECT_TRUE(ann->IsConnectedAndReady() && ann->IsMaster());
    EXPECT_EQ(ann->LocalPlayer()->Actor(), 1);
    ann->CreateRoom("", {.properties = {{"mp", 701}}});
    // Going offline again while offline changes nothing; the room and its properties are still
    // there below.
    ann->SetOffline(true);
    ann->Room().Set({{"ct", 2.5}});
    ann->LocalPlayer()->Set({{"kl", 1}});
    ann->RaiseEvent(1, "lost", {SendTo::Others});
    ann->RaiseEvent(1, "mine", {SendTo::Master});
    EXPECT_EQ(ann.Take(), (Lines{"created", "joined"}));
    EXPECT_EQ(ann->Room().Properties(), (Properties{{"mp", 701}, {"ct", 2.5}}));
    RunFrames();
    // Writes and events are echoed a frame later, as they are online. "lost" went to the others,
    // of whom there are none.
    EXPECT_EQ(ann.Take(), (Lines{"room ct=2.5", "player 1 kl=1", "event 1 from 1: mine"}));

    ann->SetOffline(false);
    RunFrames(2);
    EXPECT_EQ(ann.Take(), Lines{"left"});
    EXPECT_FALSE(ann->IsOffline() || ann->IsConnected() || ann->IsMaster());
}

} // namespace
