/*
 * Drives a relay with peers in one process and checks what it passes on, corrects, refuses and
 * keeps. Each peer gathers what it hears as lines of text: a test sends, runs frames so that the
 * messages travel, then compares what `Take` yields since the call before. The fixture brings two
 * peers into the room, so the next to enter is player 3. Where the greeting itself is under test,
 * a bare link sends the bytes instead of a peer.
 */
#include "engine/realtime/WireCodec.h"
#include "engine/realtime/link/RelayLink.h"
#include "support/Frames.h"
#include "support/TestRelay.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;

namespace {

class RelayTest : public testing::Test {
protected:
    RelayTest()
    {
        master.InRoom();
        witness.InRoom();
        // Drops what the master heard while the room filled, so that a test compares only what it
        // causes itself.
        master.Take();
    }

    // The relay must stay declared before the peers: they are built on it, and members are
    // destroyed in reverse order, so it outlives them.
    TestRelay relay;
    Peer master{relay};
    Peer witness{relay};
};

TEST_F(RelayTest, NobodySpeaksOrActsForAnother)
{
    Peer rogue(relay);
    rogue.InRoom();
    const int ofMaster = master.Create("Unit");
    const int ofRoom = master.Create("Bot", true);
    RunFrames();
    witness.Take();
    rogue.Take();

    // Both messages claim to come from player 1, yet the witness hears them as the doing of player
    // 3: the relay goes by the connection, not by the number in the message.
    rogue->Send(protocol::RaiseEvent{1, {}, 5, WireCodec::Encode("forged")});
    rogue->Send(protocol::PlayerChange{1, {{"hl", WireCodec::Encode(0)}}});
    rogue.SendState(ofMaster, {1});
    rogue.SendState(ofRoom, {1});
    rogue->Send(protocol::DestroyObject{ofRoom});
    rogue->Send(protocol::SwitchMaster{3});
    rogue->Send(protocol::CloseConnection{2});
    rogue.Create("Bot", true);
    // Ids end in the number of their creator and begin with a running count, so the refused "Bot"
    // was 10003 and this "Unit" is 11003.
    const int own = rogue.Create("Unit");
    RunFrames();
    EXPECT_EQ(witness.Take(), (Lines{"event 5 from 3: forged", "player 3 hl=0", "create 11003 by 3"}));
    // The rogue gets back the room's object that he destroyed and loses the one that he made for
    // the room without being master.
    EXPECT_EQ(rogue.Take(), (Lines{"player 3 hl=0", "create 11001 by 1", "destroy 10003"})) << "he is set right";

    master.SendState(own, {1});
    master.SendState(ofRoom, {2});
    // The master may destroy another's object, though not send its state. The call that follows
    // comes too late for the object and reaches nobody.
    master->Send(protocol::DestroyObject{own});
    master.Call(own, SendTo::All, "Late");
    RunFrames();
    EXPECT_EQ(witness.Take(), (Lines{"state 11001 [[2]] by 1", "destroy 11003"}));
}

TEST_F(RelayTest, BreakingTheRulesCostsOnlyTheSenderHisConnection)
{
    const std::string large(100'000, 'x');
    const struct {
        const char* why;
        std::function<void(Peer&)> misdeed;
    } cases[] = {
        {"an unknown message", [](Peer& peer) { peer.SendBytes({200}); }},
        {"a message cut short", [](Peer& peer) { peer.SendBytes({20, 1}); }},
        {"a message of the relay's", [](Peer& peer) { peer->Send(protocol::PlayerLeft{1, 2}); }},
        {"another's view id", [](Peer& peer) { peer->Send(protocol::CreateObject{.viewId = 10'001}); }},
        {"too many properties", [&](Peer& peer) { peer->LocalPlayer()->Set({{"a", large}}); }},
        {"too much to store",
         [&](Peer& peer) {
             // Six crates of 100'000 characters each add up to at least 600'000 bytes to be kept
             // for late joiners.
             for (int i = 0; i < 6; ++i)
                 peer.Create("Crate", false, {large});
         }},
    };
    for (const auto& [why, misdeed] : cases) {
        Peer rogue(relay);
        misdeed(rogue.InRoom());
        RunFrames(2);
        EXPECT_EQ(rogue.Take(), (Lines{"left", "disconnected BrokeRules"})) << why;
        EXPECT_EQ(witness->Room().PlayerCount(), 2) << why;
    }
}

TEST_F(RelayTest, AWriteThatOverfillsTheRoomIsUndoneAndAnUnreadableValueIsPassedOver)
{
    const CapturedLog log;
    master->Room().Set({{"a", std::string(60'000, 'x')}, {"n", 1}});
    RunFrames();
    master.Take();
    // Each text of 60'000 fits alone, but not both together. The write is undone as a whole, so
    // `n` stays 1 as well, and the master hears nothing of it.
    witness->Room().Set({{"b", std::string(60'000, 'x')}, {"n", 2}});
    witness->Send(protocol::RoomChange{0, {{"junk", {99}}}});
    witness->Send(protocol::RaiseEvent{0, {}, 1, {99}});
    RunFrames();
    EXPECT_EQ(master.Take(), Lines{});
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(witness->Room().Properties(), master->Room().Properties());

    Peer late(relay);
    EXPECT_EQ(late.InRoom()->Room().Properties(), master->Room().Properties());
}

TEST_F(RelayTest, AnotherProtocolVersionIsToldSoWhateverItsGreetingLooksLike)
{
    RelayLink link("127.0.0.1", relay.Port());
    link.Send({0, protocol::VERSION + 1, 0, 42});
    std::deque<Link::Arrival> arrived;
    link.Receive(60, arrived);
    // `at` throws when nothing has arrived, so a silent relay fails the test.
    EXPECT_EQ(arrived.at(0).bytes, protocol::Encode(protocol::Farewell{DisconnectReason::WrongProtocol}));
}

/// Whether a socket of another program could bind the UDP port on loopback, even asking for reuse of the address.
bool AnotherCanBind(std::uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // On Linux two UDP sockets share an address only if both ask for reuse, so this bind fails as
    // long as the relay's socket has not asked.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

TEST_F(RelayTest, AStoppedRelayKeepsItsPortFromOtherProgramsAndAnswersOnItAgain)
{
    const std::uint16_t port = relay.Port();
    relay.Stop();
    EXPECT_FALSE(AnotherCanBind(port));
    relay.Start();
    ASSERT_EQ(relay.Port(), port);
    RelayLink link("127.0.0.1", port);
    link.Send({0, protocol::VERSION + 1, 0, 42});
    std::deque<Link::Arrival> arrived;
    link.Receive(60, arrived);
    EXPECT_EQ(arrived.at(0).bytes, protocol::Encode(protocol::Farewell{DisconnectReason::WrongProtocol}));
}

} // namespace
