/*
 * Plays networked objects through a relay inside the test, with this process as one player and
 * scripted peers as the others. What the session tells its listener and what the beacons report
 * end up in one list of lines, so a test can compare the order of everything that happened.
 * Messages to and from peers take effect as frames run, and taking the lines empties the list,
 * which is why tests run frames and take lines before the part they check.
 */
#include "engine/realtime/RealtimeComponent.h"
#include "engine/realtime/WireCodec.h"
#include "support/Beacon.h"
#include "support/Frames.h"
#include "support/TestRelay.h"

#include <gtest/gtest.h>

using namespace engine;

REGISTER_COMPONENT(Beacon);

namespace {

constexpr const char* BEACON = "Realtime/Beacon";

class NetworkedObjectTest : public testing::Test {
protected:
    NetworkedObjectTest()
    {
        // Both sources write to the same listener, which is what lets the expected lines mix room
        // events with beacon events.
        Realtime::AddListener(me);
        Beacon::reported += {&me, &Heard::Note};
    }

    /// The realtime session lasts as long as the process, so a test leaves it as a fresh start has it.
    ~NetworkedObjectTest() override
    {
        Realtime::Disconnect();
        Realtime::SetOffline(false);
        // Objects go at the end of a frame, so frames are run while the relay and the listener
        // still exist; otherwise leftovers would reach the next test.
        RunFrames(2);
    }

    void Join()
    {
        Realtime::Connect();
        RunFrames();
        // Drops what connecting reported but keeps the lines of joining, which some tests expect.
        me.Take();
        Realtime::JoinOrCreateRoom("arena");
        RunFrames();
    }

    static Ref<NetworkedObject> CreateBeacon(WireArray data = {})
    {
        // Needs a joined room: outside one, Create returns nothing and there would be no object to
        // ask for its component.
        return NetworkedObject::Create(BEACON, {1, 2, 3}, NO_ROTATION, std::move(data))->Get<NetworkedObject>();
    }

    // Declared before the peer, which is built on it and so must also be destroyed first.
    TestRelay relay;
    Heard me;
    Peer other{relay};
};

// The parameter is whether the session is offline; the same expectations have to hold either way.
class OwnObjectTest : public NetworkedObjectTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, OwnObjectTest, testing::Bool());

TEST_P(OwnObjectTest, LivesInsideTheCallsAndGoesAtTheEndOfTheFrame)
{
    struct Cargo {};
    WireCodec::Register<Cargo>(
        90, [](const Cargo&) { return WireBytes(); }, [](const WireBytes&) { return std::make_shared<Cargo>(); });
    EXPECT_FALSE(NetworkedObject::Create(BEACON, {}, NO_ROTATION));
    Realtime::SetOffline(GetParam());
    Join();
    EXPECT_THROW(NetworkedObject::Create("Realtime/Nothing", {}, NO_ROTATION), std::runtime_error);
    me.Take();

    const auto cargo = std::make_shared<Cargo>();
    const auto beacon = CreateBeacon({5, cargo});
    EXPECT_EQ(beacon->CreationData()[1].As<std::shared_ptr<Cargo>>(), cargo);
    EXPECT_EQ(beacon->Object().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(beacon->IsMine() && !beacon->IsRoomObject());
    beacon->Call(SendTo::All, "Flash", 1);
    // The caller is alone in the room, so this call runs nowhere, while those to all and to the
    // master run here before the call returns.
    beacon->Call(SendTo::Others, "Flash", 2);
    beacon->Call(SendTo::Master, "Flash", 3);
    // The id tells who created the object and in which turn: 10001 is the first by actor 1, 11001
    // the second, and 10002 the first by actor 2.
    EXPECT_EQ(me.Take(), (Lines{"beacon 10001 woke with [5, custom type]", "beacon 10001 of 1",
                                "beacon 10001 flashed 1 for 1", "beacon 10001 flashed 3 for 1"}));

    EXPECT_TRUE(beacon->DestroyEverywhere());
    // The object still exists until the frame ends, but a call on it no longer does anything.
    beacon->Call(SendTo::All, "Flash", 4);
    RunFrames(2);
    EXPECT_EQ(me.Take(), Lines{"beacon 10001 destroyed"});

    const int viewId = CreateBeacon()->ViewId();
    me.Take();
    Realtime::Disconnect();
    // Leaving is reported at once, while the object stays until the end of the frame and must then
    // be reported destroyed exactly once.
    EXPECT_TRUE(NetworkedObject::Find(viewId));
    EXPECT_EQ(me.Take(), Lines{"left"});
    RunFrames(2);
    EXPECT_FALSE(NetworkedObject::Find(viewId));
    EXPECT_EQ(std::ranges::count(me.lines, "beacon 11001 destroyed"), 1);
}

TEST_F(NetworkedObjectTest, ALateJoinerGetsWhatIsLeftInItsOrderAndOutlivesTheMaster)
{
    other.InRoom();
    const int own = other.Create(BEACON, false, {"own"});
    const int gone = other.Create(BEACON);
    other.Call(own, SendTo::AllBuffered, "Flash", {1});
    other.Call(gone, SendTo::AllBuffered, "Flash", {2});
    // Not buffered, so a player who joins later does not hear it.
    other.Call(own, SendTo::All, "Flash", {3});
    const int shared = other.Create(BEACON, true);
    other.Call(shared, SendTo::AllBuffered, "Flash", {4});
    // Takes the object's creation and its buffered call out of what a late joiner receives.
    other->Send(protocol::DestroyObject{gone});
    Join();
    EXPECT_EQ(me.Take(),
              (Lines{"joined", "beacon 10001 woke with [own]", "beacon 10001 of 1", "beacon 10001 flashed 1 for 1",
                     "beacon 12001 woke with []", "beacon 12001 of the room", "beacon 12001 flashed 4 for 1"}));
    // The room's object belongs to the master, who is still the other player, and creating one for
    // the room is refused for the same reason.
    EXPECT_FALSE(NetworkedObject::Find(shared)->IsMine() || NetworkedObject::Find(shared)->DestroyEverywhere());
    EXPECT_FALSE(NetworkedObject::CreateForRoom(BEACON, {}, NO_ROTATION));

    other->Disconnect();
    RunFrames();
    EXPECT_EQ(me.Take(), (Lines{"master 2", "1 left", "beacon 10001 destroyed"}));
    // With the master gone his own object goes too, but the room's passes to the new master.
    EXPECT_TRUE(NetworkedObject::Find(shared)->IsMine() && NetworkedObject::Find(shared)->IsRoomObject());

    other.Connected()->JoinRoom("arena");
    RunFrames();
    EXPECT_EQ(other.Take(), (Lines{"joined", "create 12001 by 1"}));
}

TEST_F(NetworkedObjectTest, ACallOnOnePlayerReachesHimAlone)
{
    Peer third{relay, "third"};
    other.InRoom();
    third.InRoom();
    Join();
    const auto beacon = CreateBeacon();
    RunFrames();
    // Clears the lines about joining and creating, so that what follows holds nothing but the
    // calls.
    other.Take();
    third.Take();
    me.Take();

    beacon->CallOn(other->LocalPlayer()->Actor(), "Flash", 1);
    beacon->CallOn(beacon->Owner()->Actor(), "Flash", 2);
    RunFrames();
    EXPECT_EQ(other.Take(), Lines{"call 10003 Flash[1] by 3"});
    EXPECT_EQ(third.Take(), Lines{});
    EXPECT_EQ(me.Take(), Lines{"beacon 10003 flashed 2 for 3"}) << "his own actor runs here and sends nothing";
}

TEST_F(NetworkedObjectTest, StatesGoTenTimesASecondWhenThereAreAnyAndNeverOutOfOrder)
{
    other.InRoom();
    Join();
    const auto mine = CreateBeacon();
    RunSeconds(1);
    // A whole second without a single state: a beacon with nothing to tell sends nothing.
    EXPECT_EQ(other.Take(), (Lines{"2 entered", "create 10002 by 2"}));
    mine->Object().GetInChildren<Beacon>()->charge = 9;
    RunSeconds(0.5f);
    other.Take();
    RunSeconds(2);
    // Ten a second for two seconds, repeated although the charge stays at 9.
    EXPECT_EQ(other.Take(), Lines(20, "state 10002 [[9]] by 2"));

    const int his = other.Create(BEACON);
    const double now = Realtime::NetworkTime();
    other.SendState(his, {1}, now - 0.1);
    // Stamped earlier than the state before it, so it is dropped although it arrives later. The
    // bad one after it leaves no charge either and does not keep the 3 from being read.
    other.SendState(his, {2}, now - 0.2);
    other.SendState(his, {"bad"}, now - 0.1);
    other.SendState(his, {3}, now);
    RunFrames();
    const auto copy = NetworkedObject::Find(his)->Object().GetInChildren<Beacon>();
    EXPECT_EQ(copy->readCharges, (std::vector{1, 3}));
    // The time is the sender's stamp, not the moment of arrival.
    EXPECT_EQ(copy->lastStateTime, now);
}

TEST_F(NetworkedObjectTest, AComponentHearsWhileItIsEnabled)
{
    struct Counter : RealtimeComponent {
        void OnRoomPropertiesUpdate(const Properties&) override { ++updates; }
        int updates = 0;
    };
    Join();
    const auto counter = SceneObject::Create("Counter")->Add<Counter>();
    for (const bool enabled : {true, false, true}) {
        counter->SetEnabled(enabled);
        // The value is the same each time, yet every Set counts as an update, so the two enabled
        // rounds give 2.
        Realtime::Room().Set({{"n", 1}});
        RunFrames();
    }
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(NetworkedObjectTest, AFollowerJumpsFarAndGlidesNear)
{
    other.InRoom();
    Join();
    const int ball = other.Create("Realtime/Ball");
    // A hundred units is far enough to jump, so one frame brings the copy all the way.
    other.SendState(ball, {Vector3(0, 100, 0), NO_ROTATION});
    RunFrames();
    const SceneObject& copy = NetworkedObject::Find(ball)->Object();
    EXPECT_EQ(copy.Position(), Vector3(0, 100, 0));

    other.SendState(ball, {Vector3(6, 100, 0), NO_ROTATION});
    RunFrames(3);
    // Three frames cover half of the 6 units, and ten more must end exactly on the target without
    // going past it.
    EXPECT_NEAR(copy.Position().x, 3, 0.01);
    RunFrames(10);
    EXPECT_EQ(copy.Position(), Vector3(6, 100, 0));
}

} // namespace
